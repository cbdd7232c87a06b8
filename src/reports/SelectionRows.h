#pragma once

#include "model/CurrencySymbolPosition.h"
#include "reports/PeriodActivity.h"

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

namespace tolm {

// The mark at the front of a row of the selection list: a project is selected or not; a job is
// selected when all of its listed projects are, partly when some are.
enum class SelectionMark { None, Partly, Selected };

// One row of the reports' selection list, with everything it shows.
struct SelectionRow {
    enum class Kind {
        Job,            // a job's header: mark, fold arrow, name, project count, time and fees
        Project,        // a project: mark, colour, name, source badge, sessions, time and fee
        InactiveToggle, // opens and closes the projects without activity in the period
    };
    Kind kind = Kind::Project;
    QString title;     // the job's name ("Ostatné" without one), the project's name, the toggle's text
    QString detail;    // "(3)" of a job, "5 sessions" of a project
    QString timeText;  // durationShortText of the seconds in the period
    QString moneyText; // fees to the cent (no decimals when whole); empty when none are shown
    SelectionMark mark = SelectionMark::None;
    bool expanded = false; // a job's projects, or the inactive projects, are listed below it
    QString jobName;       // a job's name as stored (the empty name for projects without a job)
    QUuid projectId;       // a project's id
    QColor colour;         // a project's colour
    QString appSource;     // a project's application code (its badge)
    bool indent = false;   // a project listed under a job
    bool dimmed = false;   // a project without activity
    int dividerInset = -1; // the line below the row starts this far from the left; -1: no line

    friend bool operator==(const SelectionRow &, const SelectionRow &) = default;
};

// The rows of the selection list: the projects active in the period, under their jobs when any project
// has a job (each job folded or unfolded as `expanded` says, unfolded when it has no entry), else as
// one list; then, when some projects had no activity, the toggle and, while `showInactive`, those
// projects faded.
class SelectionRows {
    Q_DECLARE_TR_FUNCTIONS(tolm::SelectionRows)
public:
    struct Input {
        const PeriodActivity *activity = nullptr;
        QSet<QUuid> selectedIDs;
        QHash<QString, bool> expandedGroups;
        bool showInactive = false;
        QString currencySymbol;
        CurrencySymbolPosition position = CurrencySymbolPosition::before;
    };
    static QList<SelectionRow> build(const Input &input);

    // Insets of the lines below project rows: under a job, and in a flat list.
    static constexpr int kIndentedDividerInset = 60;
    static constexpr int kDividerInset = 44;
};

} // namespace tolm
