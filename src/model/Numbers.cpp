#include "model/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tolm {

namespace {
// 2^63 is exactly representable as a double; every double below it (after truncation) fits.
constexpr double kTwoPow63 = 9223372036854775808.0;

// Callers ask for a few decimals; digits beyond what a double holds would only add noise.
constexpr int kMaxDecimals = 40;

// Writes the fixed-point text into `buffer` and returns its length; the buffer holds the longest
// double in fixed notation (309 integer digits), sign, point and kMaxDecimals.
constexpr int kFixedBufferSize = 320 + kMaxDecimals;
qsizetype writeFixed(char *buffer, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const auto result = std::to_chars(buffer, buffer + kFixedBufferSize, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        // Only for values to_chars cannot write (never for finite doubles in this buffer).
        const QByteArray text = QByteArray::number(value, 'f', decimals);
        std::copy(text.cbegin(), text.cend(), buffer);
        return text.size();
    }
    qsizetype length = result.ptr - buffer;
    if (length > 1 && buffer[0] == '-' &&
        std::all_of(buffer + 1, buffer + length, [](char c) { return c == '0' || c == '.'; })) {
        std::copy(buffer + 1, buffer + length, buffer);
        --length;
    }
    return length;
}
} // namespace

QString fixedDecimalText(double value, int decimals)
{
    char buffer[kFixedBufferSize];
    return QString::fromLatin1(buffer, writeFixed(buffer, value, decimals));
}

void appendFixedDecimal(QByteArray &out, double value, int decimals)
{
    char buffer[kFixedBufferSize];
    out.append(buffer, writeFixed(buffer, value, decimals));
}

std::optional<qint64> truncatedInt64(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    if (whole < -kTwoPow63 || whole >= kTwoPow63)
        return std::nullopt;
    return static_cast<qint64>(whole);
}

qint64 saturatedInt64(double value)
{
    if (std::isnan(value))
        return 0;
    if (const auto whole = truncatedInt64(value))
        return *whole;
    return value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

QString zeroPadded(qint64 value, int width)
{
    QString text = QString::number(value);
    if (text.size() < width)
        text.insert(value < 0 ? 1 : 0, QString(width - text.size(), QLatin1Char('0')));
    return text;
}

std::optional<qint64> parseStrictInt64(QStringView text)
{
    qsizetype start = 0;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        start = 1;
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 parsed = text.mid(text.front() == u'+' ? 1 : 0).toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return parsed;
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace tolm
