#pragma once

#include "model/BlankTrimming.h"

#include <QString>
#include <QStringList>

#include <optional>

// The text rules detection applies to names and window titles.
namespace tolm::text {

// Removes space separators (Unicode category Zs) and tabs from both ends; line breaks stay.
using tolm::trimBlanks;

// The Unicode default lower-case mapping, whatever the user's locale.
QString lowered(const QString &text);

// Unicode Normalization Form C.
QString composed(const QString &text);

// Names are equal when their Form C is equal.
bool sameName(const QString &a, const QString &b);

// The number of user-perceived characters (grapheme clusters).
qsizetype graphemeLength(const QString &text);

// The text before the first occurrence of `needle`, or the whole text when it does not occur.
QString cutAt(const QString &text, const QString &needle, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Cuts at the first of `needles`, in list order, that occurs in the text; at most one cut.
QString cutAtFirstOf(const QString &text, const QStringList &needles, Qt::CaseSensitivity cs);

// Removes `suffix` when the text ends with it exactly.
QString dropSuffix(const QString &text, const QString &suffix);

// Removes as many characters as `suffix` has when the lower-cased text ends with `suffix` (given in lower case).
QString dropLowerSuffix(const QString &text, const QString &suffix);

// Removes the first of `suffixes` (lower case, in list order) that the lower-cased text ends with.
QString dropFirstLowerSuffix(const QString &text, const QStringList &suffixes);

// The last component of a path with its extension (from its last ".") removed, the way a file URL names it:
// trailing slashes are ignored and a leading dot does not start an extension.
QString fileNameOfPath(const QString &path);

// The text without control characters (C0, DEL and C1: U+0000 to U+001F and U+007F to U+009F), which
// other applications' titles and file names can hold and names must not.
QString withoutControlCharacters(const QString &text);
std::optional<QString> withoutControlCharacters(const std::optional<QString> &text);

// True when the lower-cased text begins with one of `prefixes` (lower case).
bool startsWithAny(const QString &lowerText, const QStringList &prefixes);

} // namespace tolm::text
