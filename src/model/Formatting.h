#pragma once

#include "model/CurrencySymbolPosition.h"

#include <QColor>
#include <QLocale>
#include <QString>

#include <optional>

namespace tolm {

// Summed tracked time: "59m" under an hour, "1h 30m" from an hour on (hours are never carried into
// days; seconds are never shown). Whole seconds are taken by truncation toward zero; NaN counts as 0
// and values beyond the 64-bit range as its nearest limit.
QString durationShortText(double seconds);

// A running timer: "h:mm:ss" ("0:00:59", "100:00:00"); the same truncation as durationShortText.
QString clockText(double seconds);

// A project or group colour for the screen from its "#RRGGBB" text. Every "#" at either end is
// stripped and the rest read as a base-16 number (optional sign, no blanks, no length check; only
// the low 24 bits count). Empty or unreadable text gives the grey 0x888888. Always opaque sRGB.
QColor colorFromHex(const QString &hex);

// The same colour for document drawing, but strict: after stripping "#" the text must be exactly six
// characters and readable, otherwise the result is absent and the caller picks its fallback.
std::optional<QColor> nsColorFromHex(const QString &hex);

// A money amount with `decimals` digits after the decimal separator of `locale` (no grouping; negative
// decimals count as 0) and the currency symbol before it without a space, or after it with one space.
// A minus sign stands in front of everything: "-€390.45", "-390,45 €". Screens write amounts in the
// interface's language, a document in its own, files for machines (CSV) with QLocale::c().
QString formatMoney(const QString &symbol, int decimals, double amount, CurrencySymbolPosition position,
                    const QLocale &locale);
// The same in the interface's language (the default locale).
QString formatMoney(const QString &symbol, int decimals, double amount, CurrencySymbolPosition position);
// The same with the symbol position of the shared settings.
QString formatMoney(const QString &symbol, int decimals, double amount);
// A rate, fee or total as the screens show it: rounded to cents, then without decimals when it has
// no cents ("€38") and with both of them when it has any ("€38.50").
QString formatMoneyAmount(const QString &symbol, double amount, CurrencySymbolPosition position);
// The same in the notation of `locale` (a document's, or QLocale::c()).
QString formatMoneyAmount(const QString &symbol, double amount, CurrencySymbolPosition position,
                          const QLocale &locale);

// A number written without a locale ("-1234.5") in the notation of `locale`: its decimal separator and
// minus sign, no grouping ("-1234,5" in Slovak).
QString localizedNumber(QString text, const QLocale &locale);

} // namespace tolm
