/*
 * Turns tracked seconds, colour text and money amounts into display text. Every money overload
 * ends in the five-argument formatMoney, which takes the minus sign off so it can be put in front
 * of the currency symbol, then localises the separators; formatMoneyAmount picks 0 or 2 decimals
 * before calling it.
 */
#include "model/Formatting.h"

#include "model/AppSettings.h"
#include "model/Numbers.h"

#include <cmath>
#include <limits>

namespace tolm {

namespace {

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
        // Rejecting when the value already exceeds max >> 4 keeps the next four-bit shift from
        // losing high bits, so 17 or more significant digits give absent instead of a wrapped
        // number.
        if (digit < 0 || value > (std::numeric_limits<quint64>::max() >> 4))
            return std::nullopt;
        value = (value << 4) | quint64(digit);
    }
    // "-0" and "-000" read as 0; "-1" is refused.
    if (negative && value != 0)
        return std::nullopt;
    return value;
}

QStringView stripHashes(const QString &hex)
{
    QStringView text(hex);
    // Hashes come off both ends, so "##FF8800#" reads as "FF8800".
    while (text.startsWith(u'#'))
        text = text.mid(1);
    while (text.endsWith(u'#'))
        text.chop(1);
    return text;
}

QColor colorFromValue(quint64 value)
{
    // Only the low 24 bits are used: 0x12FF8800 gives red 255, green 136, blue 0.
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

} // namespace

QString durationShortText(double seconds)
{
    const qint64 s = saturatedInt64(seconds);
    // For 5400 seconds this is (5400 % 3600) / 60 = 30, giving "1h 30m"; 3599 seconds give "59m".
    const qint64 minutes = (s % 3600) / 60;
    if (s < 3600)
        return QString::number(minutes) + u'm';
    return QString::number(s / 3600) + QStringLiteral("h ") + QString::number(minutes) + u'm';
}

QString clockText(double seconds)
{
    const qint64 s = saturatedInt64(seconds);
    // 3725 seconds give "1:02:05"; the hours are not padded and have no upper limit.
    return QString::number(s / 3600) + u':' + zeroPadded((s % 3600) / 60, 2) + u':' + zeroPadded(s % 60, 2);
}

QColor colorFromHex(const QString &hex)
{
    const QStringView text = stripHashes(hex);
    // Unreadable text falls back to 0x888888 here, whereas nsColorFromHex reports absent.
    return colorFromValue(parseHex64(text).value_or(0x888888));
}

std::optional<QColor> nsColorFromHex(const QString &hex)
{
    const QStringView text = stripHashes(hex);
    // The length is checked after stripping, so "#FF8800" passes while "#F80" and "FF880000" do
    // not.
    if (text.size() != 6)
        return std::nullopt;
    const std::optional<quint64> value = parseHex64(text);
    if (!value)
        return std::nullopt;
    return colorFromValue(*value);
}

QString localizedNumber(QString text, const QLocale &locale)
{
    text.replace(u'.', locale.decimalPoint());
    // Only a leading minus is replaced; every "." becomes the locale's decimal point, which holds
    // because the input is written without grouping.
    if (text.startsWith(u'-'))
        text.replace(0, 1, locale.negativeSign());
    return text;
}

QString formatMoney(const QString &symbol, int decimals, double amount, CurrencySymbolPosition position,
                    const QLocale &locale)
{
    QString number = fixedDecimalText(amount, decimals);
    const bool negative = number.startsWith(u'-');
    // The sign is taken off before localising and put back in front of the symbol: -390.45 with
    // "€" before gives "-€390.45", with it after "-390,45 €" in Slovak.
    if (negative)
        number.remove(0, 1);
    number = localizedNumber(number, locale);
    const QString sign = negative ? locale.negativeSign() : QString();
    if (position == CurrencySymbolPosition::after)
        return sign + number + u' ' + symbol;
    return sign + symbol + number;
}

QString formatMoney(const QString &symbol, int decimals, double amount, CurrencySymbolPosition position)
{
    return formatMoney(symbol, decimals, amount, position, QLocale());
}

QString formatMoneyAmount(const QString &symbol, double amount, CurrencySymbolPosition position)
{
    return formatMoneyAmount(symbol, amount, position, QLocale());
}

QString formatMoneyAmount(const QString &symbol, double amount, CurrencySymbolPosition position,
                          const QLocale &locale)
{
    // The choice is made on the text rounded to cents, so 37.999 (written "38.00") counts as whole
    // and shows as "€38".
    if (!fixedDecimalText(amount, 2).endsWith(QLatin1String(".00")))
        return formatMoney(symbol, 2, amount, position, locale);
    const double whole = std::round(amount);
    // std::round gives -0.0 for an amount such as -0.004; it compares equal to 0, so it is
    // replaced by +0.0.
    return formatMoney(symbol, 0, whole == 0 ? 0.0 : whole, position, locale); // never "-0"
}

QString formatMoney(const QString &symbol, int decimals, double amount)
{
    // Reads the symbol position from the shared settings on every call and uses the default
    // locale.
    return formatMoney(symbol, decimals, amount, AppSettings::shared().currencySymbolPosition());
}

} // namespace tolm
