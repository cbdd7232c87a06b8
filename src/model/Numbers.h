#pragma once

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

// A whole base-10 integer in the strict form: an optional "+" or "-", then one or more of the digits
// 0 to 9 and nothing else (no blanks), within the 64-bit signed range.
std::optional<qint64> parseStrictInt64(QStringView text);

// Value of an ASCII hexadecimal digit in either case, or -1 for any other character.
int hexDigitValue(QChar c);

} // namespace tolm
