#include "model/Formatting.h"

#include "model/AppSettings.h"
#include "model/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tolm {

namespace {

// Callers ask for 0 or 2 decimals; digits beyond what a double holds would only add noise.
constexpr int kMaxDecimals = 40;

// Reads text as an unsigned 64-bit base-16 number: an optional single "+" or "-", then one or more
// hexadecimal digits; a "-" is accepted only in front of zeros.
std::optional<quint64> parseHex64(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || value > (std::numeric_limits<quint64>::max() >> 4))
            return std::nullopt;
        value = (value << 4) | quint64(digit);
    }
    if (negative && value != 0)
        return std::nullopt;
    return value;
}

QStringView stripHashes(const QString &hex)
{
    QStringView text(hex);
    while (text.startsWith(u'#'))
        text = text.mid(1);
    while (text.endsWith(u'#'))
        text.chop(1);
    return text;
}

QColor colorFromValue(quint64 value)
{
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

// Fixed-point text of `amount`, rounded exactly like printf's "%.<decimals>f" in the C locale.
QString fixedPoint(double amount, int decimals)
{
    // Room for the longest double in fixed notation (309 integer digits), sign, point and kMaxDecimals.
    char buffer[320 + kMaxDecimals];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QString::number(amount, 'f', decimals);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // A value that rounds to zero shows no sign ("-0.00" would read as a negative amount).
    if (text.startsWith(u'-') &&
        std::all_of(text.cbegin() + 1, text.cend(), [](QChar c) { return c == u'0' || c == u'.'; }))
        text.remove(0, 1);
    return text;
}

} // namespace

QString durationShortText(double seconds)
{
    const qint64 s = saturatedInt64(seconds);
    const qint64 minutes = (s % 3600) / 60;
    if (s < 3600)
        return QString::number(minutes) + u'm';
    return QString::number(s / 3600) + QStringLiteral("h ") + QString::number(minutes) + u'm';
}

QString clockText(double seconds)
{
    const qint64 s = saturatedInt64(seconds);
    return QString::number(s / 3600) + u':' + zeroPadded((s % 3600) / 60, 2) + u':' + zeroPadded(s % 60, 2);
}

QColor colorFromHex(const QString &hex)
{
    const QStringView text = stripHashes(hex);
    return colorFromValue(parseHex64(text).value_or(0x888888));
}

std::optional<QColor> nsColorFromHex(const QString &hex)
{
    const QStringView text = stripHashes(hex);
    if (text.size() != 6)
        return std::nullopt;
    const std::optional<quint64> value = parseHex64(text);
    if (!value)
        return std::nullopt;
    return colorFromValue(*value);
}

QString formatMoney(const QString &symbol, int decimals, double amount, CurrencySymbolPosition position)
{
    const QString number = fixedPoint(amount, std::clamp(decimals, 0, kMaxDecimals));
    if (position == CurrencySymbolPosition::after)
        return number + u' ' + symbol;
    return symbol + number;
}

QString formatMoney(const QString &symbol, int decimals, double amount)
{
    return formatMoney(symbol, decimals, amount, AppSettings::shared().currencySymbolPosition());
}

} // namespace tolm
