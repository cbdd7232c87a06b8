#pragma once

#include <QString>

#include <optional>

namespace tolm {

struct EmailMessage;

// Rules of the e-mail tab's account form.

// The field's text read as a port: a whole decimal number from 1 to 65535 (blanks around it allowed);
// absent for anything else, which is then not stored.
std::optional<int> parseSmtpPort(const QString &text);

// How long typing must pause before the account (preferences) and the password (keychain) are stored.
inline constexpr int kEmailSaveDelayMs = 700;

// The test message sent to `address`.
EmailMessage testEmailMessage(const QString &address);

} // namespace tolm
