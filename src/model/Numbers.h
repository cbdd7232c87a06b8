#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tolm {

// Whole part of a real (truncated toward zero) when it is finite and fits a 64-bit signed integer;
// absent otherwise. Never converts a value the integer cannot hold.
std::optional<qint64> truncatedInt64(double value);

// Whole part of a real, truncated toward zero; NaN gives 0 and values beyond the 64-bit range
// (infinities included) give the nearest limit.
qint64 saturatedInt64(double value);

// Decimal digits of a value with at least `width` characters, zeros filled in after the sign
// the way printf's "%0<width>d" does ("-07" for -7 at width 3). Locale-free.
QString zeroPadded(qint64 value, int width);

// A real in fixed notation with `decimals` digits after a point (clamped to 0…40), rounded exactly
// as printf's "%.<decimals>f" rounds in the C locale (the nearest decimal of the binary value, an exact
// tie to even), without grouping or locale. A value that rounds to zero has no sign ("0.00", never
// "-0.00", which would read as a negative amount).
QString fixedDecimalText(double value, int decimals);
// The same text appended to UTF-8 bytes (for writers of large files).
void appendFixedDecimal(QByteArray &out, double value, int decimals);

// a × b × 10^powerOfTen rounded to a whole number, half away from zero, computed from the decimals
// the two reals were written as (the shortest decimal that reads back as each: 0.333 and 6.5015),
// not from their binary values: 0.333 × 6.5015 × 100 is exactly 216.49995 and rounds to 216, where
// the binary product would round up. Absent when a factor is not finite or the result does not fit
// a 64-bit signed integer.
std::optional<qint64> roundedDecimalProduct(double a, double b, int powerOfTen);

// A whole base-10 integer in the strict form: an optional "+" or "-", then one or more of the digits
// 0 to 9 and nothing else (no blanks), within the 64-bit signed range.
std::optional<qint64> parseStrictInt64(QStringView text);

// Value of an ASCII hexadecimal digit in either case, or -1 for any other character.
int hexDigitValue(QChar c);

} // namespace tolm
