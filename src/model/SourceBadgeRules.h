#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tolm {

class FCPProject;

// What the small coloured tag that names a project's source application shows. The project list,
// the popover's session rows, the clients and the documents screens all draw it from these rules
// (the painter is AppSourceBadge).

// The code that marks a project booked from a browser tab.
inline constexpr const char *kWebBadgeCode = "Web";

// The text of the badge for an application code: "Cnv" for Canva ("Cvn"), every other code unchanged.
QString sourceBadgeText(const QString &code);
// The badge colour of a code (compared exactly, case-sensitive); every other code gets the default blue.
QColor sourceBadgeColor(const QString &code);

// The application codes a group header may show, in the order it shows them.
const QStringList &groupBadgeCodeOrder();
// The badges of a group header: the codes of `groupBadgeCodeOrder` that at least one of the projects
// carries, each once, in that order.
QStringList groupSourceCodes(const QList<std::shared_ptr<FCPProject>> &projects);
// The second badge of a project row: "Web" when the project has a URL pattern (not trimmed: blanks
// count), "" (no badge) otherwise.
QString webBadgeCode(const FCPProject &project);

} // namespace tolm
