#pragma once

#include "model/CurrencySymbolPosition.h"
#include "model/FCPProject.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tolm {

class AppSettings;
struct EventGroup;
struct ProjectFacts;

// How money is written on the list: the working currency's symbol and where it stands.
struct MoneyStyle {
    QString symbol = QStringLiteral("€");
    CurrencySymbolPosition position = CurrencySymbolPosition::before;

    static MoneyStyle of(const AppSettings &settings);
    // The amount with the symbol ("€125", "125 Kč"); whole amounts unless asked for decimals.
    QString format(double amount, int decimals = 0) const;
};

// The row of the project being tracked: compared by identifier only, never by name.
bool isProjectActive(const FCPProject &project, const std::optional<QUuid> &currentProjectId);
// The dot of a row: the group's colour when the row is given one, else the project's own colour (grey
// when its text is not a colour).
QColor projectDotColor(const FCPProject &project, const std::optional<QColor> &groupColor);
// "0 sessions", "1 session", "3 sessions · €125": the number of sessions, and the earnings when the
// project has a rate and tracked time. Plain text; the count reads in the interface language.
QString projectRowSubtitle(int sessionCount, const std::optional<double> &earnings, const MoneyStyle &money);
QString projectRowSubtitle(const FCPProject &project, const MoneyStyle &money);

// Everything a project row shows, worked out for the painter.
struct ProjectRowData {
    QString name;
    QString subtitle;
    QColor dot;
    bool live = false;
    QString appBadge; // "" shows none
    QString webBadge; // "" shows none
    bool hidden = false;
    bool ignored = false;
    bool paid = false;
    QString duration; // the project's total time
};

ProjectRowData projectRowData(const FCPProject &project, const ProjectFacts &facts,
                              const std::optional<QColor> &groupColor, const std::optional<QUuid> &currentProjectId,
                              const MoneyStyle &money);

// Everything a group header shows.
struct GroupHeaderData {
    QString name;
    std::optional<QColor> color; // none: the folder is drawn in the secondary colour
    bool pinned = false;
    QStringList badges;
    QString total;               // the listed projects' time
    std::optional<QString> money; // their earnings, when any
    bool hasProjects = false;
    bool separatorAbove = false; // every group but the first has a separator line above it
};

GroupHeaderData groupHeaderData(const EventGroup &group, int position, const std::optional<QColor> &color,
                                bool pinned, double totalSeconds, const MoneyStyle &money);

} // namespace tolm

Q_DECLARE_METATYPE(tolm::ProjectRowData)
Q_DECLARE_METATYPE(tolm::GroupHeaderData)
