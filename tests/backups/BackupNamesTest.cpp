/*
 * Pins down the naming rules of backups. It covers how a run's local timestamp and optional label
 * become an archive file name, how outside text is turned into a label that stays inside the
 * folder, and which file names each use accepts: listing, restoring a missing store, pruning. It
 * also covers how list entries are shown and which file date counts as the creation date. The
 * helpers are called directly, with no folder or manager involved.
 */
#include "settings/BackupCatalog.h"
#include "settings/BackupNames.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace tolm::test {

using namespace tolm::backup;

TEST(BackupNames, ArchiveNamesCarryTheLabelAndTheLocalStamp)
{
    // The stamp joins date and time with an underscore and uses dashes inside each part, so
    // 14:05:09 becomes 14-05-09.
    const QString stamp = stampText(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    EXPECT_EQ(stamp, QStringLiteral("2025-03-07_14-05-09"));
    // An empty label adds nothing, not even an extra underscore.
    EXPECT_EQ(archiveName(QString(), stamp), QStringLiteral("FennroTolm_backup_2025-03-07_14-05-09.zip"));
    EXPECT_EQ(archiveName(QStringLiteral("preupdate"), stamp),
              QStringLiteral("FennroTolm_backup_preupdate_2025-03-07_14-05-09.zip"));
    // Dots in both versions become dashes: 1.4 gives v1-4 and 1.5.2 gives v1-5-2.
    EXPECT_EQ(versionChangeLabel(QStringLiteral("1.4"), QStringLiteral("1.5.2")),
              QStringLiteral("preupdate_v1-4_to_v1-5-2"));
    // A stamp is local time, whatever zone the moment was given in.
    const QDateTime utc(QDate(2025, 3, 7), QTime(14, 5, 9), Qt::UTC);
    // Compared with Qt's own local conversion rather than a fixed string, so the expectation holds
    // in whatever time zone the test runs.
    EXPECT_EQ(stampText(utc), utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
}

// Each of the six dots and slashes in ../../x becomes a dash, so the result is a single file name
// with no path in it.
TEST(BackupNames, NoLabelLeadsOutOfTheBackupFolder)
{
    // A version recorded in the preferences file is outside input; so is any label.
    EXPECT_EQ(archiveName(versionChangeLabel(QStringLiteral("../../x"), QStringLiteral("2")), QStringLiteral("s")),
              QStringLiteral("FennroTolm_backup_preupdate_v------x_to_v2_s.zip"));
    // Slash, backslash, space, apostrophe and é each turn into one dash, so nine characters in
    // give nine out.
    EXPECT_EQ(safeLabel(QStringLiteral("a/b\\c d'é")), QStringLiteral("a-b-c-d--"));
    EXPECT_EQ(safeLabel(QStringLiteral("prereset")), QStringLiteral("prereset"));
}

TEST(BackupNames, WhichFilesCountAsArchivesForEachUse)
{
    struct Case {
        const char *name;
        // One expected flag per use of isArchiveName, each checked separately in the loop.
        bool listed, restoredWhenMissing, pruned;
    };
    // Only the unlabelled current name is pruned. Labelled and earlier-format names are listed but
    // kept. strell_ names count only when restoring a missing store. Letter case, a suffix after
    // .zip and working files match nothing.
    const Case cases[] = {
        {"FennroTolm_backup_2025-03-07_14-05-09.zip", true, true, true},
        {"FennroTolm_backup_preupdate_2025-03-07_14-05-09.zip", true, true, false},
        {"FennroTolm_backup_preupdate_v1-4_to_v1-5-2_2025-03-07_14-05-09.zip", true, true, false},
        {"FennroTolm_backup_prereset_2025-03-07_14-05-09.zip", true, true, false},
        {"morvanetolm_2024-01-01.zip", true, true, false},
        {"strell_2023-01-01.zip", false, true, false},
        {"FennroTolm_backup_2025-03-07_14-05-09.ZIP", false, false, false},
        {"fennrotolm_backup_2025-03-07_14-05-09.zip", false, false, false},
        {"FennroTolm_backup_2025-03-07_14-05-09.zip.Ab12Cd", false, false, false},
        {"_pending_restore.store", false, false, false},
        {"_tmp_2025-03-07_14-05-09.store", false, false, false},
        {"notes.zip", false, false, false},
    };
    for (const Case &c : cases) {
        const QString name = QLatin1String(c.name);
        // Streaming the name makes a failing row show which file it was.
        EXPECT_EQ(isArchiveName(name, ArchiveUse::Listing), c.listed) << c.name;
        EXPECT_EQ(isArchiveName(name, ArchiveUse::RestoreWhenMissing), c.restoredWhenMissing) << c.name;
        EXPECT_EQ(isArchiveName(name, ArchiveUse::Pruning), c.pruned) << c.name;
    }
}

TEST(BackupNames, DisplayNamesAreSlovakDatesMarkedForUpdatesAndResets)
{
    const QDateTime at(QDate(2025, 3, 7), QTime(14, 5, 9)); // local time
    const auto item = [&](const char *name) {
        const QString path = QStringLiteral("/b/") + QLatin1String(name);
        return BackupItem{path, path, at};
    };
    // Day and month have no leading zeros, followed by hours and minutes; the seconds are dropped.
    EXPECT_EQ(item("FennroTolm_backup_2025-03-07_14-05-09.zip").displayName(), QStringLiteral("7. 3. 2025, 14:05"));
    // A preupdate label carrying versions still counts as an update and gets the same marker ahead
    // of the date.
    EXPECT_EQ(item("FennroTolm_backup_preupdate_v1-4_to_v1-5-2_2025-03-07_14-05-09.zip").displayName(),
              QStringLiteral("⚠️ Pred aktualizáciou  ·  7. 3. 2025, 14:05"));
    EXPECT_EQ(item("FennroTolm_backup_prereset_2025-03-07_14-05-09.zip").displayName(),
              QStringLiteral("⚠️ Pred resetom  ·  7. 3. 2025, 14:05"));
    // Earlier-format names get no marker, and the date comes from the item, not from the file
    // name, which here holds none.
    EXPECT_EQ(item("morvanetolm_x.zip").displayName(), QStringLiteral("7. 3. 2025, 14:05"));
}

TEST(BackupNames, CreationDateIsTheBirthTimeElseTheModificationTime)
{
    const QDateTime birth(QDate(2025, 1, 1), QTime(9, 0));
    const QDateTime modified(QDate(2025, 2, 1), QTime(9, 0));
    EXPECT_EQ(creationDate(birth, modified), birth);
    // An invalid birth time falls back to the modification time; with both invalid there is no
    // date at all.
    EXPECT_EQ(creationDate(QDateTime(), modified), modified);
    EXPECT_EQ(creationDate(QDateTime(), QDateTime()), std::nullopt);
}

} // namespace tolm::test
