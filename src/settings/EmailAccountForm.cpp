/*
 * Holds the account form's plain rules: reading typed text as an SMTP port, and building the fixed
 * test message.
 */
#include "settings/EmailAccountForm.h"

#include "mail/EmailMessage.h"
#include "model/BlankTrimming.h"
#include "model/Numbers.h"

namespace tolm {

std::optional<int> parseSmtpPort(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    // A first character that is not a digit, such as "+" or "-", is refused before the strict
    // parse. Examples: " 587 " gives 587, "0" and "65536" give nothing.
    if (trimmed.isEmpty() || !trimmed.at(0).isDigit())
        return std::nullopt;
    const std::optional<qint64> value = parseStrictInt64(trimmed);
    if (!value || *value < 1 || *value > 65535)
        return std::nullopt;
    return int(*value);
}

EmailMessage testEmailMessage(const QString &address)
{
    EmailMessage message;
    message.to = address;
    message.subject = QStringLiteral("Tolm – testovací e-mail");
    message.body = QStringLiteral("Testovací e-mail z Tolm. Konfigurácia SMTP funguje správne.");
    return message;
}

} // namespace tolm
