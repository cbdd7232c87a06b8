/*
 * Tests where the store files live, how files under former names are moved to the current store
 * name, and the order in which PersistenceController opens a store. StoreLocation derives the
 * store, former-store and default-store paths from one folder given by the fixture.
 * moveLegacyStore is exercised on scripted sets of files, and with an injected rename function
 * that fails on chosen files, to show that a main file and its "-wal" log always end up side by
 * side. Opening runs the legacy move first, then the three StoreBackupSteps in order, then opens
 * the file. Subclasses of StoreBackupSteps here either record whether the store existed at each
 * step or copy a backup into place.
 */
#include "StoreFixture.h"

#include "model/LegacyStoreMove.h"
#include "model/PersistenceController.h"

#include <QFile>
#include <QFileInfo>

namespace tolm::test {

namespace {

class PersistenceControllerTest : public StoreFixture {
protected:
    // All paths derive from the fixture's folder, so each test works in its own place.
    StoreLocation location() const { return StoreLocation(folder()); }
    QString store() const { return location().storeFile(); }
    QString strell() const { return location().formerStoreFile(); }
    QString defaultStore() const { return location().defaultStoreFile(); }

    // Creates the parent folders first; a failed ASSERT here returns from this helper only, not
    // from the calling test.
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // A marker in place of empty content, so a missing file fails a comparison readably.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static bool exists(const QString &path) { return QFileInfo::exists(path); }

    // A real store holding one project of the given name.
    void makeStore(const QString &path, const QString &projectName)
    {
        // The store's own folder may not exist yet.
        QDir().mkpath(QFileInfo(path).path());
        auto context = openStore(path);
        context->insert(project(projectName));
        ASSERT_TRUE(context->save());
    }
    std::vector<QString> projectNames(ModelContext &context)
    {
        std::vector<QString> names;
        // Ordered by name, so the compared lists do not depend on insertion order.
        for (const auto &p : context.fetch(Query<FCPProject>().orderBy(FCPProject::Column::name)))
            names.push_back(p->name());
        return names;
    }
};

TEST_F(PersistenceControllerTest, StoreFileLivesInItsFolderUnderApplicationSupport)
{
    EXPECT_EQ(store(), folder() + QStringLiteral("/MORVANETolm/morvanetolm.store"));
    EXPECT_TRUE(QFileInfo(folder() + QStringLiteral("/MORVANETolm")).isDir());
    EXPECT_EQ(strell(), folder() + QStringLiteral("/MORVANETolm/strell.store"));
    EXPECT_EQ(defaultStore(), folder() + QStringLiteral("/default.store"));
    EXPECT_TRUE(PersistenceController::storeURL().endsWith(QStringLiteral("/MORVANETolm/morvanetolm.store")));
}

TEST_F(PersistenceControllerTest, FormerStoreFilesAreMovedOnceInTheirCases)
{
    // Files present before the move, by name: S store, T strell, D default; a suffix names a companion.
    struct Case {
        const char *row;
        QStringList before;
        LegacyStoreMove result;
        QStringList after;
    };
    // One letter per base file; the path lambda maps the first letter to its file and appends the
    // rest, so "T-wal" becomes the former store file plus "-wal". The cases show the rules: a
    // current store blocks any move; the former store is preferred to the default one; a log
    // without its main file is left alone; stray companions of a missing store are deleted before
    // the former store moves in, so no foreign log sits beside it.
    const auto S = QStringLiteral("S"), T = QStringLiteral("T"), D = QStringLiteral("D");
    const Case cases[] = {
        {"store and strell present", {S, T}, LegacyStoreMove::NotNeeded, {S, T}},
        {"strell and default present", {T, T + "-wal", T + "-shm", D}, LegacyStoreMove::Moved,
         {S, S + "-wal", S + "-shm", D}},
        {"only a log of default", {D + "-wal"}, LegacyStoreMove::NotNeeded, {D + "-wal"}},
        {"strell with its index but no log", {T, T + "-shm"}, LegacyStoreMove::Moved, {S, S + "-shm"}},
        {"default alone", {D, D + "-wal"}, LegacyStoreMove::Moved, {S, S + "-wal"}},
        {"nothing at all", {}, LegacyStoreMove::NotNeeded, {}},
        {"stray companions of a missing store", {S + "-wal", S + "-shm", T}, LegacyStoreMove::Moved, {S}},
    };
    for (const Case &c : cases) {
        // A fresh folder per case, so no case sees another's files.
        QTemporaryDir dir;
        const StoreLocation here(dir.path());
        const auto path = [&](const QString &name) {
            const QString base = name.startsWith(S)   ? here.storeFile()
                                 : name.startsWith(T) ? here.formerStoreFile()
                                                      : here.defaultStoreFile();
            return base + name.mid(1);
        };
        for (const QString &name : c.before)
            write(path(name), name.toUtf8());
        EXPECT_EQ(moveLegacyStore(here), c.result) << c.row;
        QStringList present;
        // Scanned in the same order as the expected lists, so the two compare directly.
        for (const QString &prefix : {S, T, D}) {
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
                if (exists(path(prefix + suffix)))
                    present << prefix + suffix;
            }
        }
        EXPECT_EQ(present, c.after) << c.row << ": " << present.join(QLatin1Char(' ')).toStdString();
        // A moved file keeps its content.
        if (c.result == LegacyStoreMove::Moved) {
            EXPECT_EQ(read(here.storeFile()).left(1), QByteArray(c.before.contains(T) ? "T" : "D")) << c.row;
        }
    }
}

TEST_F(PersistenceControllerTest, AStoreIsNeverSeparatedFromItsLog)
{
    write(strell(), "main");
    write(strell() + QStringLiteral("-wal"), "log");
    // The main file cannot move: nothing moves.
    EXPECT_EQ(moveLegacyStore(location(), [](const QString &, const QString &) { return false; }),
              LegacyStoreMove::Failed);
    EXPECT_TRUE(exists(strell()));
    EXPECT_TRUE(exists(strell() + QStringLiteral("-wal")));
    EXPECT_FALSE(exists(store()));
    // The log cannot move: the main file is put back beside it.
    const auto refuseLog = [](const QString &from, const QString &to) {
        // Real renames for everything but the log, so the main file moves and the log move fails,
        // forcing the main file to be moved back.
        return !from.endsWith(QStringLiteral("-wal")) && QFile::rename(from, to);
    };
    EXPECT_EQ(moveLegacyStore(location(), refuseLog), LegacyStoreMove::Failed);
    EXPECT_EQ(read(strell()), "main");
    EXPECT_EQ(read(strell() + QStringLiteral("-wal")), "log");
    EXPECT_FALSE(exists(store()));
}

// Records the order of the opening steps and what each of them found.
class RecordingBackups final : public StoreBackupSteps {
public:
    // Records each step and whether the store file existed when it ran.
    explicit RecordingBackups(QString storeFile) : m_store(std::move(storeFile)) {}
    void backupBeforeVersionChange() override { note("backup"); }
    // When a source is set, replaces the store with a copy of it, as a pending restore would.
    void applyPendingRestore() override
    {
        note("restore");
        if (!m_restoreFrom.isEmpty()) {
            QFile::remove(m_store);
            QFile::copy(m_restoreFrom, m_store);
        }
    }
    void restoreLatestIfStoreMissing() override { note("latest"); }

    // Empty means no restore is pending.
    QString m_restoreFrom;
    QStringList m_steps;

private:
    void note(const char *step)
    {
        // The "+store" suffix marks that the store file existed when the step ran.
        m_steps << QLatin1String(step) + (QFileInfo::exists(m_store) ? QStringLiteral("+store") : QString());
    }
    QString m_store;
};

TEST_F(PersistenceControllerTest, OpeningMovesFormerFilesThenRunsTheBackupStepsThenOpens)
{
    makeStore(strell(), QStringLiteral("former"));
    const QString chosen = QDir(folder()).filePath(QStringLiteral("chosen.store"));
    makeStore(chosen, QStringLiteral("restored"));
    {
        // The restore copies only the main file, so the store must be closed first or the restored
        // copy would lack what is still in its log.
        auto checkpoint = openStore(chosen); // closing it folds the log into the file
    }
    RecordingBackups backups(store());
    backups.m_restoreFrom = chosen;
    QString failure;
    auto controller = PersistenceController::open(location(), backups, &failure);
    ASSERT_TRUE(controller) << failure.toStdString();
    // "+store" already at the first step shows the former file was moved before any backup step
    // ran.
    EXPECT_EQ(backups.m_steps, (QStringList{"backup+store", "restore+store", "latest+store"}));
    EXPECT_FALSE(exists(strell()));
    EXPECT_EQ(projectNames(controller->mainContext()), std::vector<QString>{QStringLiteral("restored")});
}

TEST_F(PersistenceControllerTest, WithoutAnyFileANewEmptyStoreIsCreated)
{
    RecordingBackups backups(store());
    QString failure;
    auto controller = PersistenceController::open(location(), backups, &failure);
    ASSERT_TRUE(controller) << failure.toStdString();
    // No suffix at any step: the store file is created only after all three steps have run.
    EXPECT_EQ(backups.m_steps, (QStringList{"backup", "restore", "latest"}));
    EXPECT_TRUE(exists(store()));
    EXPECT_EQ(controller->mainContext().count(Query<FCPProject>()), 0);
}

// A log left behind by a store file that is gone belongs to no database: replayed into a new or a
// restored store it would bring back (or mix in) pages of the lost one.
TEST_F(PersistenceControllerTest, ALogLeftByAMissingStoreIsNotReplayedIntoTheNextOne)
{
    // A log whose store will be deleted, kept aside so each case starts from the same leftover
    // log.
    const QString log = store() + QStringLiteral("-wal");
    const QString keptLog = QDir(folder()).filePath(QStringLiteral("kept-wal"));
    const QString backup = QDir(folder()).filePath(QStringLiteral("backup.store"));
    makeStore(backup, QStringLiteral("restored"));
    {
        auto checkpoint = openStore(backup); // closing it folds the log into the file
    }
    {
        // The log is copied while the context is still open, so its content has not been folded
        // into the main file.
        auto lost = openStore(store());
        lost->insert(project(QStringLiteral("lost")));
        ASSERT_TRUE(lost->save());
        // A non-empty log, or the test would prove nothing.
        ASSERT_GT(QFileInfo(log).size(), 0);
        ASSERT_TRUE(QFile::copy(log, keptLog));
    }
    struct Case {
        const char *row;
        bool restoresBackup;
        std::vector<QString> names;
    };
    const Case cases[] = {
        {"no backup: a new, empty store", false, {}},
        {"the newest backup restored", true, {QStringLiteral("restored")}},
    };
    // Each case removes the store and its index, then puts the kept log back.
    for (const Case &c : cases) {
        QFile::remove(store());
        QFile::remove(store() + QStringLiteral("-shm"));
        QFile::remove(log);
        ASSERT_TRUE(QFile::copy(keptLog, log)) << c.row;
        class RestoreLatest final : public StoreBackupSteps {
        public:
            RestoreLatest(QString from, QString to) : m_from(std::move(from)), m_to(std::move(to)) {}
            void backupBeforeVersionChange() override {}
            void applyPendingRestore() override {}
            void restoreLatestIfStoreMissing() override
            {
                // Copies the backup only when the store is missing and a source is given.
                if (!m_from.isEmpty() && !QFileInfo::exists(m_to))
                    QFile::copy(m_from, m_to);
            }

        private:
            QString m_from, m_to;
        } backups(c.restoresBackup ? backup : QString(), store());
        QString failure;
        auto controller = PersistenceController::open(location(), backups, &failure);
        ASSERT_TRUE(controller) << c.row << ": " << failure.toStdString();
        // Only "restored" or nothing: the "lost" project in the leftover log must not appear.
        EXPECT_EQ(projectNames(controller->mainContext()), c.names) << c.row;
    }
}

TEST_F(PersistenceControllerTest, AStoreThatCannotBeOpenedEndsWithTheMessage)
{
    // A file of junk bytes that cannot be read as a database.
    write(store(), QByteArray(4096, '\x7f'));
    NoStoreBackupSteps backups;
    // openShared reports failure as a message naming the store and leaves no shared controller.
    EXPECT_EQ(PersistenceController::openShared(backups, location()),
              QStringLiteral("Tolm cannot open its store %1: file is not a database").arg(store()));
    EXPECT_FALSE(PersistenceController::hasShared());
}

TEST_F(PersistenceControllerTest, TheSharedControllerServesTheMainContext)
{
    NoStoreBackupSteps backups;
    // An empty message means success.
    ASSERT_EQ(PersistenceController::openShared(backups, location()), QString());
    ASSERT_TRUE(PersistenceController::hasShared());
    EXPECT_EQ(PersistenceController::shared().mainContext().filePath(), store());
    // Clears the shared controller, so later tests start without one.
    PersistenceController::setShared(nullptr);
    EXPECT_FALSE(PersistenceController::hasShared());
}

} // namespace
} // namespace tolm::test
