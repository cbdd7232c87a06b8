#pragma once

#include <QString>
#include <QStringList>

// Tests the tracking engine asks about detected names, and the colours new projects draw from.
namespace tolm {

// True for names that are window or dialog titles (or identifiers) rather than documents:
// blank names, UUIDs and names that begin like one, and a fixed list of titles.
bool isRejectedProjectName(const QString &name);

// The name without its document extension and its last version mark ("v2", "final", "(3)", …),
// trimmed and lower-cased; used to find related projects.
QString baseProjectName(const QString &name);

// True for the placeholder names of unsaved documents, in the languages the applications use.
bool isUntitledName(const QString &name);

// The twelve "#RRGGBB" colours a new project draws from.
const QStringList &newProjectColors();

// One of newProjectColors(), each equally likely, from the system's random source.
QString randomProjectColor();

} // namespace tolm
