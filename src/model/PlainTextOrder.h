#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

// The plain order of texts: by the Unicode code points of their composed (NFC) forms, case-sensitive
// and the same in every locale. Group names and lists of group names are sorted this way; only names
// shown for reading alphabetically use a collator.

// Negative, 0 or positive as `a` comes before, with or after `b`.
int plainTextCompare(const QString &a, const QString &b);
inline bool plainTextLess(const QString &a, const QString &b) { return plainTextCompare(a, b) < 0; }
// Sorts in place, in plain order.
void sortPlainText(QStringList &texts);

} // namespace tolm
