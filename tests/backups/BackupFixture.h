#pragma once

#include "model/AppSettings.h"
#include "model/FCPProject.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/StoreLocation.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeSyncFolders.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "settings/BackupManager.h"
#include "support/ZipFiles.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tolm::test {

QByteArray fileBytes(const QString &path);
void writeFile(const QString &path, const QByteArray &content);

// A real store with one project per name (sessions optional), written and closed.
void makeStore(const QString &path, const QStringList &projectNames);
// The names of the projects in a store, sorted; {"<cannot open: …>"} when it does not open.
QStringList projectNamesIn(const QString &path);

// A throw-away home for the backup manager: the store under data/, the documents folder, preferences
// in memory, a fake clock and scheduler. Archive dates come from the files unless a test sets them.
class BackupFixture : public ::testing::Test {
protected:
    BackupFixture();

    QString dataFolder() const { return m_dir.filePath(QStringLiteral("data")); }
    QString documents() const { return m_dir.filePath(QStringLiteral("Documents")); }
    StoreLocation location() const { return StoreLocation(dataFolder()); }
    QString store() const { return location().storeFile(); }
    QString defaultFolder() const { return QDir(documents()).filePath(QStringLiteral("FENNRO Tolm Backup")); }
    QString inFolder(const QString &name) const { return QDir(defaultFolder()).filePath(name); }

    BackupManager::Setup setup();
    BackupManager &manager();

    // Gives the archive of that name the date `at` for every listing, pruning and restore choice.
    void dateArchive(const QString &name, const QDateTime &at) { m_dates.insert(name, at); }
    // Makes an archive of the store as it is now, named `name` in the default folder.
    QString archiveStore(const QString &name);
    // Archives in the default folder, sorted by name.
    QStringList archivesInFolder() const;

    QTemporaryDir m_dir;
    MemoryPreferences m_preferences;
    AppSettings m_settings{m_preferences};
    FakeClock m_clock{QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9))};
    FakeTaskScheduler m_scheduler{m_clock};
    FakeSyncFolders m_sync;
    QHash<QString, QDateTime> m_dates;
    qint64 m_maxStoreBytes = BackupManager::kMaxStoreBytes;
    std::unique_ptr<BackupManager> m_manager;
};

} // namespace tolm::test
