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

// True for the placeholder names of unsaved documents, in the languages the applications use, and for
// every name that begins like one ("Documentary cut" too): the reminder to save asks about all of them.
bool isUntitledName(const QString &name);

// True for a name that is a placeholder and nothing more: one of the placeholder names or beginnings,
// alone or followed by a number, with a blank or a hyphen before it or not ("Untitled-1",
// "untitled.blend", "Unbenannt 2", "Dokument1", "Bez názvu-1"). Every unsaved document of an
// application may be called so; a real name that only begins like one ("Dokumentarny film") is not.
bool isPlaceholderName(const QString &name);

// The twelve "#RRGGBB" colours a new project draws from.
const QStringList &newProjectColors();

// One of newProjectColors(), each equally likely, from the system's random source.
QString randomProjectColor();

} // namespace tolm
