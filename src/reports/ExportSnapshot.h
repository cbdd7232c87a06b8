#pragma once

#include "model/FCPProject.h"
#include "reports/ReportPeriod.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tolm {

// One work session as the time exports read it.
struct ExportSession {
    qint64 startedAt = 0;          // milliseconds since the epoch
    std::optional<qint64> endedAt; // the same; absent while the session runs
    double activeDuration = 0;     // seconds; a running session counts with its stored value
    std::optional<QString> notes;
    std::optional<QString> manualLabel;
};

// One project of an export with its sessions in the report period. A plain value: it is read from the
// store on the main thread and may then be written out on another.
struct ExportProject {
    QString name;
    std::optional<QString> eventName;
    QString color;
    std::optional<double> hourlyRate;
    QString appSource;
    bool isPaid = false;
    // The sessions that started inside the period, earliest first (sessions with the same start keep
    // the order of the project's list).
    QList<ExportSession> sessions;

    // Sum of the sessions' active seconds, unrounded.
    double totalSeconds() const;
    // The fee of `seconds` of the project's time at its rate in whole cents (timeFeeCents); 0 without a
    // rate. The project's fee for the period is this of its whole time, a table row's this of its own.
    qint64 feeCents(double seconds) const;
};

// The projects, in their order, with their sessions in the period.
QList<ExportProject> exportSnapshot(const QList<ProjectPtr> &projects, const ReportPeriod &period);

// A session's seconds as the exports that round count them: with rounding 1 raised to the next whole
// multiple of 900 seconds, with 2 of 1,800 seconds (a multiple, 0 included, stays as it is); any other
// rounding leaves them unchanged.
double roundedSessionSeconds(double seconds, int sessionRounding);

} // namespace tolm
