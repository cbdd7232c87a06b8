/*
 * Drives restores through the fixture's BackupManager, starting from a live store and a second
 * valid store with a different project. Hostile or broken archives must be refused with a reason,
 * whether the restore is parked on the worker or put in place at once. A refusal leaves the live
 * store, the folder and the preferences as they were. A good archive is parked as
 * _pending_restore.store and replaces the store at the next start, played by resetting the manager
 * and calling applyPendingRestore. Preferences come back with the store, except this computer's
 * keys, and the old store's log and shared-memory file are removed.
 */
#include "BackupFixture.h"

#include "model/StoreFileCheck.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>

#include <sqlite3.h>

namespace tolm::test {

namespace {

class RestoreTest : public BackupFixture {
protected:
    void SetUp() override
    {
        makeStore(store(), {QStringLiteral("Živé dáta")});
        // Kept to prove later that a refused restore left the live store byte for byte unchanged.
        liveBytes = fileBytes(store());
        makeStore(m_dir.filePath(QStringLiteral("other.store")), {QStringLiteral("Obnovené")});
        // The good store supplies the content of valid archives and the base that changedStore
        // alters.
        goodStore = fileBytes(m_dir.filePath(QStringLiteral("other.store")));
        QDir().mkpath(defaultFolder());
    }

    // An SQLite file made by running `sql`.
    QByteArray sqliteFile(const char *sql)
    {
        // Incrementing made gives each file a unique name within a test.
        const QString path = m_dir.filePath(QStringLiteral("made-%1.db").arg(++made));
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // A failing statement is reported with SQLite's own message, so a case built from the
        // wrong file shows up.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        return fileBytes(path);
    }
    // The good store changed by `sql` (a store of this application with something added).
    QByteArray changedStore(const char *sql)
    {
        const QString path = m_dir.filePath(QStringLiteral("changed-%1.store").arg(++made));
        // Starts from the good store, so the result matches this application's store except for
        // the one change.
        writeFile(path, goodStore);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        return fileBytes(path);
    }

    QString archive(const QString &name, const QList<ZipEntry> &entries)
    {
        const QString path = inFolder(name);
        writeZip(path, entries);
        return path;
    }

    // Checks every trace a refused restore could leave: changed bytes, a log, a parked copy or its
    // flag, a non-zip file in the folder, and a .restoring file beside the store.
    void expectLiveStoreUntouched(const char *row)
    {
        EXPECT_EQ(fileBytes(store()), liveBytes) << row;
        EXPECT_FALSE(QFileInfo::exists(store() + QStringLiteral("-wal"))) << row;
        EXPECT_FALSE(QFileInfo::exists(inFolder(QStringLiteral("_pending_restore.store")))) << row;
        EXPECT_FALSE(manager().hasPendingRestore()) << row;
        // No working file stays behind.
        const QStringList left = QDir(defaultFolder()).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : left)
            EXPECT_TRUE(name.endsWith(QStringLiteral(".zip"))) << row << ": " << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(store()).dir().filePath(QStringLiteral(".morvanetolm.store.restoring"))))
            << row;
    }

    QByteArray liveBytes;
    QByteArray goodStore;
    int made = 0;
};

TEST_F(RestoreTest, HostileOrBrokenArchivesAreRefusedAndTheStoreStaysAsItWas)
{
    m_maxStoreBytes = 1024 * 1024;
    const QString entry = QStringLiteral("_tmp_2025-01-01_10-00-00.store");
    QByteArray damaged = goodStore;
    // Scribble over the second page (a b-tree page of one of the tables), keeping the header intact.
    for (int i = 4096 + 8; i < 4096 + 400; ++i)
        damaged[i] = char(0x5a);
    QByteArray truncatedZip;
    {
        writeZip(inFolder(QStringLiteral("whole.zip")), {{entry, goodStore}});
        const QByteArray whole = fileBytes(inFolder(QStringLiteral("whole.zip")));
        // Half of a valid archive, cut off partway through its entry.
        truncatedZip = whole.left(whole.size() / 2);
        QFile::remove(inFolder(QStringLiteral("whole.zip")));
    }
    // A real store larger than allowed.
    const QByteArray largeStore = changedStore("UPDATE FCPProject SET notes = hex(randomblob(700000));");
    ASSERT_GT(largeStore.size(), m_maxStoreBytes);
    struct Case {
        const char *row;
        QList<ZipEntry> entries; // empty: `raw` is the whole file
        QByteArray raw;
        quint32 declaredSize = 0; // not 0: the size the first entry claims to have
    };
    // Modes 0120777 and 040755 mark a symbolic link and a directory entry.
    const QList<Case> cases = {
        {"zip-slip entry", {{QStringLiteral("../../evil.store"), goodStore}}, {}},
        {"zip-slip behind a folder", {{QStringLiteral("a/../../evil.store"), goodStore}}, {}},
        {"absolute path", {{QStringLiteral("/tmp/evil.store"), goodStore}}, {}},
        {"backslash path", {{QStringLiteral("..\\evil.store"), goodStore}}, {}},
        {"entry in a folder", {{QStringLiteral("sub/x.store"), goodStore}}, {}},
        {"symbolic link", {{QStringLiteral("x.store"), QByteArray("/etc/passwd"), 0120777}}, {}},
        {"folder entry named like a store", {{QStringLiteral("x.store"), {}, 040755}}, {}},
        {"not SQLite", {{entry, QByteArray("Toto nie je databáza.\n").repeated(200)}}, {}},
        {"huge entry", {{entry, QByteArray(2 * 1024 * 1024, '\0')}}, {}},
        {"store larger than it says", {{entry, largeStore}}, {}, 4096},
        {"no database inside", {{QStringLiteral("readme.txt"), QByteArray("hello")}}, {}},
        {"empty archive", {}, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')},
        {"truncated zip", {}, truncatedZip},
        {"not a zip", {}, QByteArray("plain text, not an archive")},
        {"foreign SQLite database", {{entry, sqliteFile("CREATE TABLE t(x); INSERT INTO t VALUES (1);")}}, {}},
        {"store with a trigger",
         {{entry, changedStore("CREATE TRIGGER t AFTER INSERT ON FCPProject BEGIN DELETE FROM Invoice; END;")}}, {}},
        {"store with a view", {{entry, changedStore("CREATE VIEW v AS SELECT 1;")}}, {}},
        {"store of a newer version", {{entry, changedStore("PRAGMA user_version = 99;")}}, {}},
        {"store missing a column", {{entry, changedStore("ALTER TABLE Client DROP COLUMN email;")}}, {}},
        {"damaged database", {{entry, damaged}}, {}},
        {"unreadable preferences", {{entry, goodStore}, {QStringLiteral("preferences.json"), "{\"values\": 1"}}, {}},
        {"preferences of the wrong kind",
         {{entry, goodStore},
          {QStringLiteral("preferences.json"),
           R"({"format":"tolm-preferences","version":1,"values":{"companyName":{"text":7}}})"}},
         {}},
        {"preferences stored as a link",
         {{entry, goodStore}, {QStringLiteral("preferences.json"), QByteArray("/etc/passwd"), 0120777}}, {}},
    };
    QSignalSpy finished(&manager(), &BackupManager::restoreFinished);
    int n = 0;
    for (const Case &c : cases) {
        // Each case gets its own archive name, so earlier cases stay in the folder as zip files.
        const QString path = inFolder(QStringLiteral("FennroTolm_backup_case%1_2025-01-01_10-00-00.zip").arg(++n));
        if (c.entries.isEmpty())
            writeFile(path, c.raw);
        else
            writeZip(path, c.entries);
        if (c.declaredSize) {
            // The entry then claims only 4096 bytes, so the cap must be enforced on what is really
            // unpacked.
            ASSERT_TRUE(declareEntrySize(path, c.entries.first().name, c.declaredSize)) << c.row;
        }

        // Parked for the next start, on the worker, as the settings window asks for it.
        std::optional<RestoreOutcome> parked;
        manager().restore(path, [&](const RestoreOutcome &o) { parked = o; });
        // The restore runs only when the scheduler is drained, and the callback fires then.
        m_scheduler.runPending();
        ASSERT_TRUE(parked) << c.row;
        EXPECT_FALSE(parked->succeeded) << c.row;
        EXPECT_FALSE(parked->message.isEmpty()) << c.row;
        expectLiveStoreUntouched(c.row);

        // Put in place at once, as the start-up steps do.
        const RestoreOutcome now = manager().restoreBackup(path, false);
        EXPECT_FALSE(now.succeeded) << c.row;
        EXPECT_EQ(now.message, parked->message) << c.row;
        expectLiveStoreUntouched(c.row);
    }
    // Nothing was written outside the backup folder.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("evil.store"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(documents()).filePath(QStringLiteral("evil.store"))));
    // restoreFinished fires for both paths of every case.
    EXPECT_EQ(finished.size(), 2 * cases.size());
    EXPECT_EQ(projectNamesIn(store()), QStringList{QStringLiteral("Živé dáta")});
}

TEST_F(RestoreTest, RefusalsNameTheReason)
{
    // The size message shows this cap as 1 MB.
    m_maxStoreBytes = 1024 * 1024;
    const QString entry = QStringLiteral("x.store");
    struct Case {
        const char *row;
        ZipEntry content;
        const char *messageContains;
        quint32 declaredSize = 0; // not 0: the size the entry claims to have
    };
    const Case cases[] = {
        {"zip-slip", {QStringLiteral("../x.store"), goodStore}, "nebezpečnú cestu"},
        {"link", {entry, QByteArray("/etc/passwd"), 0120777}, "nie je obyčajný súbor"},
        {"too large", {entry, QByteArray(2 * 1024 * 1024, 'a')}, "väčšie ako 1 MB"},
        {"larger than it says",
         {entry, changedStore("UPDATE FCPProject SET notes = hex(randomblob(700000));")},
         "väčšie ako 1 MB",
         4096},
        {"not SQLite", {entry, QByteArray("text")}, "neobsahuje databázu"},
        {"foreign", {entry, sqliteFile("CREATE TABLE t(x);")}, "nepatria tejto aplikácii"},
    };
    for (const Case &c : cases) {
        // Every case reuses one archive name, rewritten each time.
        const QString path = archive(QStringLiteral("FennroTolm_backup_r_2025-01-01_10-00-00.zip"), {c.content});
        if (c.declaredSize) {
            ASSERT_TRUE(declareEntrySize(path, c.content.name, c.declaredSize)) << c.row;
        }
        // Passing true parks the archive, as at 864; the reason must appear either way.
        const RestoreOutcome outcome = manager().restoreBackup(path, true);
        EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.messageContains)))
            << c.row << ": " << outcome.message.toStdString();
    }
}

TEST_F(RestoreTest, AGoodArchiveIsParkedAndReplacesTheStoreAtTheNextStart)
{
    // The store is the second entry and has a working name, so the restore picks the .store entry
    // and skips the rest.
    const QString path = archive(QStringLiteral("FennroTolm_backup_2025-01-01_10-00-00.zip"),
                                 {{QStringLiteral("readme.txt"), "ignored"},
                                  {QStringLiteral("_tmp_2025-01-01_10-00-00.store"), goodStore}});
    // The application has its store open while the restore is chosen: only the parked copy is made.
    {
        QString error;
        // The store is held open while the restore is chosen.
        auto open = ModelContext::open(store(), &error);
        ASSERT_TRUE(open);
        std::optional<RestoreOutcome> outcome;
        manager().restore(path, [&](const RestoreOutcome &o) { outcome = o; });
        m_scheduler.runPending();
        ASSERT_TRUE(outcome && outcome->succeeded) << (outcome ? outcome->message.toStdString() : "");
        // The parked copy is byte for byte the archive's store.
        EXPECT_EQ(fileBytes(inFolder(QStringLiteral("_pending_restore.store"))), goodStore);
        EXPECT_TRUE(manager().hasPendingRestore());
        EXPECT_EQ(projectNamesIn(store()), QStringList{QStringLiteral("Živé dáta")});
    }
    // The next start.
    m_manager.reset();
    manager().applyPendingRestore();
    EXPECT_EQ(projectNamesIn(store()), QStringList{QStringLiteral("Obnovené")});
    // Both the parked file and its flag are cleared once applied.
    EXPECT_FALSE(QFileInfo::exists(inFolder(QStringLiteral("_pending_restore.store"))));
    EXPECT_FALSE(manager().hasPendingRestore());
    ASSERT_TRUE(manager().lastRestoreOutcome());
    EXPECT_TRUE(manager().lastRestoreOutcome()->succeeded);
}

TEST_F(RestoreTest, AParkedRestoreIsCheckedAgainBeforeItReplacesTheStore)
{
    // The parked file sits in a folder others can write to: it is trusted no more than an archive.
    writeFile(inFolder(QStringLiteral("_pending_restore.store")), QByteArray("changed behind our back"));
    m_preferences.setValue(QLatin1String(BackupManager::kPendingRestoreKey), true);
    manager().applyPendingRestore();
    // The parked file is checked again when applied, so the live store stays unchanged.
    EXPECT_EQ(fileBytes(store()), liveBytes);
    // The flag is cleared even though the restore was refused.
    EXPECT_FALSE(manager().hasPendingRestore());
    ASSERT_TRUE(manager().lastRestoreOutcome());
    EXPECT_FALSE(manager().lastRestoreOutcome()->succeeded);
    EXPECT_FALSE(manager().lastRestoreOutcome()->message.isEmpty());
    // Kept for the user, who chose the restore and did not get it.
    ASSERT_TRUE(manager().failedRestoreAtStart());
    EXPECT_EQ(manager().failedRestoreAtStart()->message, manager().lastRestoreOutcome()->message);
}

TEST_F(RestoreTest, ThePreferencesComeBackWithTheStoreAndAnOlderArchiveLeavesThemAlone)
{
    // Values of every kind the preferences hold, and the keys of this computer.
    const QByteArray logo("\x89PNG\r\n\x1a\n\0\xff", 10);
    const QVariantMap mine{
        {QStringLiteral("companyName"), QStringLiteral("Štúdio Breza")},
        {QStringLiteral("inv.fCounter"), qint64(9007199254740993)},
        {QStringLiteral("inv.isVatPayer"), true},
        {QStringLiteral("inv.vatRate"), 23.5},
        {QStringLiteral("MORVANETolm.companyLogo"), logo},
        {QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("de"), QStringLiteral("sk")}},
    };
    for (auto it = mine.begin(); it != mine.end(); ++it)
        m_preferences.setValue(it.key(), it.value());
    // Writing the key means backup.useCustomPath exists before the backup is taken.
    m_settings.backupUseCustomPath.set(false);
    const QString taken = manager().performBackup().archive;
    ASSERT_FALSE(taken.isEmpty());

    // Later the user changed them, and this computer keeps its own backup settings.
    m_preferences.setValue(QStringLiteral("companyName"), QStringLiteral("Iný názov"));
    m_preferences.setValue(QStringLiteral("smtp.host"), QStringLiteral("smtp.example.test"));
    m_preferences.remove(QStringLiteral("inv.vatRate"));
    m_preferences.setValue(QStringLiteral("backup.customPath"), QStringLiteral("/zálohy"));

    // The restore is parked and applies the preferences together with the store at the next start.
    ASSERT_TRUE(manager().restoreBackup(taken, true).succeeded);
    m_manager.reset(); // the next start
    manager().applyPendingRestore();
    EXPECT_FALSE(manager().failedRestoreAtStart());
    for (auto it = mine.begin(); it != mine.end(); ++it)
        EXPECT_EQ(m_preferences.value(it.key()), it.value()) << it.key().toStdString();
    // A key added after the backup is removed, so the archive's preferences replace the current
    // ones rather than merge.
    EXPECT_FALSE(m_preferences.contains(QStringLiteral("smtp.host")));
    // This computer's backup keys keep their current values.
    EXPECT_EQ(m_preferences.textValue(QStringLiteral("backup.customPath"), QString()), QStringLiteral("/zálohy"));
    EXPECT_TRUE(m_preferences.contains(QStringLiteral("backup.useCustomPath")));
    // The parked preferences file is removed after it is applied.
    EXPECT_FALSE(QFileInfo::exists(inFolder(QStringLiteral("_pending_restore.preferences.json"))));

    // An archive made before backups carried the preferences restores the store alone.
    const QString older = archive(QStringLiteral("FennroTolm_backup_2025-01-01_10-00-00.zip"),
                                  {{QStringLiteral("_tmp_2025-01-01_10-00-00.store"), goodStore}});
    // Set after the first restore, this value must survive the second.
    m_preferences.setValue(QStringLiteral("companyName"), QStringLiteral("Dnešný názov"));
    ASSERT_TRUE(manager().restoreBackup(older, true).succeeded);
    m_manager.reset();
    manager().applyPendingRestore();
    EXPECT_EQ(projectNamesIn(store()), QStringList{QStringLiteral("Obnovené")});
    EXPECT_EQ(m_preferences.textValue(QStringLiteral("companyName"), QString()), QStringLiteral("Dnešný názov"));
    // The logo restored earlier stays in place.
    EXPECT_EQ(m_preferences.value(QStringLiteral("MORVANETolm.companyLogo")), logo);
}

TEST_F(RestoreTest, AMissingStoreBringsItsPreferencesOnlyToAComputerWithoutTheUsers)
{
    m_preferences.setValue(QStringLiteral("companyName"), QStringLiteral("Štúdio Breza"));
    // The live store goes into the archive that this test later restores from.
    const QString archived = manager().performBackup().archive;
    ASSERT_FALSE(archived.isEmpty());
    struct Row {
        const char *name;
        QVariantMap present; // the preferences before the start
        QString companyName; // afterwards
    };
    // Only a computer key present counts as a new computer; a user key such as the company name
    // keeps the current preferences.
    const QList<Row> rows{
        {"a new computer", {{QStringLiteral("morvanetolm.lastLaunchedVersion"), QStringLiteral("1.5.2")}},
         QStringLiteral("Štúdio Breza")},
        {"the user's own preferences", {{QStringLiteral("companyName"), QStringLiteral("Novší názov")}},
         QStringLiteral("Novší názov")},
    };
    for (const Row &row : rows) {
        // Every key is cleared so each row starts from exactly its own preferences.
        for (const QString &key : m_preferences.keys())
            m_preferences.remove(key);
        for (auto it = row.present.begin(); it != row.present.end(); ++it)
            m_preferences.setValue(it.key(), it.value());
        // The store is deleted and a new manager plays the next start.
        QFile::remove(store());
        m_manager.reset();
        manager().restoreLatestIfStoreMissing();
        // The archive held the live store, so its project comes back in both rows.
        EXPECT_EQ(projectNamesIn(store()), QStringList{QStringLiteral("Živé dáta")}) << row.name;
        // On a new computer the archived name arrives; otherwise the user's own value stays.
        EXPECT_EQ(m_preferences.textValue(QStringLiteral("companyName"), QString()), row.companyName) << row.name;
    }
}

TEST_F(RestoreTest, TheOldStoresLogNeverReachesTheRestoredStore)
{
    // The previous run ended without closing the store: its log holds changes and an index.
    {
        QString error;
        auto context = ModelContext::open(store(), &error);
        ASSERT_TRUE(context);
        context->insert(FCPProject::create(QStringLiteral("V logu"), std::nullopt, QStringLiteral("#000000"),
                                           QStringLiteral("FCP"), 0, QDateTime::currentDateTimeUtc()));
        // The save leaves this commit in the -wal file next to the store.
        ASSERT_TRUE(context->save());
        const QString log = store() + QStringLiteral("-wal");
        ASSERT_GT(QFileInfo(log).size(), 0);
        // Copied while the context is open, then put back after it has closed, so the store sits
        // beside its own log and shared-memory file.
        QFile::copy(log, m_dir.filePath(QStringLiteral("kept-wal")));
        QFile::copy(store() + QStringLiteral("-shm"), m_dir.filePath(QStringLiteral("kept-shm")));
    }
    QFile::copy(m_dir.filePath(QStringLiteral("kept-wal")), store() + QStringLiteral("-wal"));
    QFile::copy(m_dir.filePath(QStringLiteral("kept-shm")), store() + QStringLiteral("-shm"));

    const QString path = archive(QStringLiteral("FennroTolm_backup_2025-01-01_10-00-00.zip"),
                                 {{QStringLiteral("_tmp_2025-01-01_10-00-00.store"), goodStore}});
    // Passing false replaces the store at once.
    const RestoreOutcome outcome = manager().restoreBackup(path, false);
    ASSERT_TRUE(outcome.succeeded) << outcome.message.toStdString();
    // Both companions of the old store are gone after the restore.
    EXPECT_FALSE(QFileInfo::exists(store() + QStringLiteral("-wal")));
    EXPECT_FALSE(QFileInfo::exists(store() + QStringLiteral("-shm")));
    // Only the archive's project is there; the project held in the old log never appears.
    EXPECT_EQ(projectNamesIn(store()), QStringList{QStringLiteral("Obnovené")});
    QString detail;
    EXPECT_EQ(checkStoreFile(store(), &detail), StoreFileProblem::None) << detail.toStdString();
}

} // namespace
} // namespace tolm::test
