#pragma once

#include "model/FCPProject.h"
#include "projects/ProjectRowRules.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace tolm {

// The figures of one project as the list's detail column shows them until the full project detail
// screen takes its place: the name, the tracked time and what it earned, the sessions, the rate, the
// group and the source application.
struct ProjectSummary {
    Q_DECLARE_TR_FUNCTIONS(tolm::ProjectSummary)

public:
    struct Figure {
        QString label;
        QString value;
    };
    QString title;
    QString subtitle; // the tracked time
    QColor color;
    QString source;   // application code for the badge; "" for none
    QList<Figure> figures;

    static ProjectSummary of(const FCPProject &project, const MoneyStyle &money);
};

} // namespace tolm
