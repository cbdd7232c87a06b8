#pragma once

#include <QString>

namespace tolm {

// The text in the characters of Latin-1 only (the repertoire Italian e-invoices accept): letters
// outside it lose their accents or are spelled in Latin letters ("č" gives "c", "ł" gives "l",
// "Ж" gives "Z"); what has no such spelling becomes "?". Line breaks and tabs become spaces.
// With `asciiOnly`, the result keeps to ASCII. The result is cut to `maxLength` characters, and an
// empty result becomes `placeholder`.
QString latinText(const QString &text, qsizetype maxLength, bool asciiOnly = false,
                  const QString &placeholder = QStringLiteral("-"));

} // namespace tolm
