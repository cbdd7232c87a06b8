/*
 * Declares the message builders that backup and restore code uses to turn a failure into text for
 * the user, grouped in a plain struct of static functions that can translate without being a
 * QObject.
 */
#pragma once

#include "model/StoreFileCheck.h"
#include "settings/BackupArchive.h"

#include <QCoreApplication>
#include <QString>

namespace tolm::backup {

// What the user reads when a backup or a restore fails.
struct BackupTexts {
    // The macro adds a static tr() under the "BackupTexts" context and leaves the section private,
    // hence the following "public:".
    Q_DECLARE_TR_FUNCTIONS(BackupTexts)
public:
    static QString folderUnavailable(const QString &folder);
    static QString copyFailed(const QString &reason);
    static QString copyDamaged(const QString &reason);
    static QString archiveFailed(const QString &reason);
    // `maxBytes` is read only for ArchiveProblem::TooLarge; `detail` only for the problems that
    // name a file or a reason.
    static QString archiveRefused(ArchiveProblem problem, const QString &detail, qint64 maxBytes);
    static QString databaseRefused(StoreFileProblem problem, const QString &detail);
    static QString preferencesRefused(const QString &detail);
    static QString parkFailed(const QString &reason);
    static QString parkedRestoreMissing(const QString &file);
    static QString installFailed(const QString &reason);
};

} // namespace tolm::backup
