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
// A finite real as the shortest decimal that reads back as it: digits × 10^exponent, the digits
// without sign (at most 17 of them).
struct ShortestDecimal {
    bool negative = false;
    unsigned long long digits = 0;
    int exponent = 0;
};

std::optional<ShortestDecimal> shortestDecimal(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (written.ec != std::errc())
        return std::nullopt;
    // "-d.ddde+XX": the digits around the point, then the power of ten of the first digit.
    ShortestDecimal decimal;
    const char *c = buffer;
    if (*c == '-') {
        decimal.negative = true;
        ++c;
    }
    int fractionDigits = 0;
    bool afterPoint = false;
    for (; c < written.ptr && *c != 'e'; ++c) {
        if (*c == '.') {
            afterPoint = true;
            continue;
        }
        decimal.digits = decimal.digits * 10 + unsigned(*c - '0');
        if (afterPoint)
            ++fractionDigits;
    }
    int exponent = 0;
    if (c < written.ptr && *c == 'e') {
        ++c;
        if (std::from_chars(*c == '+' ? c + 1 : c, written.ptr, exponent).ec != std::errc())
            return std::nullopt;
    }
    decimal.exponent = exponent - fractionDigits;
    return decimal;
}

} // namespace

std::optional<qint64> roundedDecimalProduct(double a, double b, int powerOfTen)
{
    const std::optional<ShortestDecimal> x = shortestDecimal(a);
    const std::optional<ShortestDecimal> y = shortestDecimal(b);
    if (!x || !y)
        return std::nullopt;
    if (x->digits == 0 || y->digits == 0)
        return 0;
    // Two numbers of at most 17 digits: the product stays below 10^34, inside 128 bits.
    using Wide = unsigned __int128;
    Wide product = Wide(x->digits) * Wide(y->digits);
    const Wide limit = Wide(std::numeric_limits<qint64>::max());
    int shift = x->exponent + y->exponent + powerOfTen;
    if (shift > 0) {
        for (; shift > 0; --shift) {
            if (product > limit)
                return std::nullopt;
            product *= 10;
        }
    } else if (shift < 0) {
        if (shift < -38) // 10^38 is more than the product: it rounds to zero
            return 0;
        Wide divisor = 1;
        for (; shift < 0; ++shift)
            divisor *= 10;
        const Wide remainder = product % divisor;
        product /= divisor;
        if (remainder * 2 >= divisor)
            ++product;
    }
    if (product > limit)
        return std::nullopt;
    const qint64 magnitude = qint64(product);
    return x->negative != y->negative ? -magnitude : magnitude;
}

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
