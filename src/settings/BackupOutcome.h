#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace tolm {

// How one backup run ended.
struct BackupOutcome {
    enum class Result {
        Written, // the archive is in the backup folder
        Skipped, // there is no store file yet, so there was nothing to back up
        Failed,  // nothing was written; `message` says why
    };
    Result result = Result::Failed;
    QString label;
    QDateTime at;    // when the run started
    QString archive; // the archive's path (Written)
    QString message; // for the user, in the interface language (Failed)

    bool succeeded() const { return result == Result::Written; }
};

// How one restore ended.
struct RestoreOutcome {
    bool succeeded = false;
    QString archive; // the archive (or the waiting restore's file) it was made from
    QString message; // for the user, in the interface language (when it failed)
};

} // namespace tolm

Q_DECLARE_METATYPE(tolm::BackupOutcome)
Q_DECLARE_METATYPE(tolm::RestoreOutcome)
