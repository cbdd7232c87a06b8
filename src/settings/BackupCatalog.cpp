/*
 * Lists, orders, prunes and cleans up the backup archives in one folder. Every listing starts from
 * archivesIn, which keeps the non-hidden files that isArchiveName accepts for the given use. dated
 * then attaches each file's date from the injected reader, or from creationDate when none is
 * given. The restore list and the restore candidates share one newest-first order; the list drops
 * undated archives while the candidates keep them last. Pruning deletes only archives strictly
 * older than the cutoff and keeps undated ones.
 */
#include "settings/BackupCatalog.h"

#include "model/DocumentDates.h"
#include "settings/BackupLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace tolm {

QString BackupItem::displayName() const
{
    // Slovak's medium date and short time.
    const QString when = mediumDocumentDate(date, QStringLiteral("sk")) + QStringLiteral(", ") +
                         QLocale(QLocale::Slovak, QLocale::Slovakia).toString(date.toLocalTime().time(), QLocale::ShortFormat);
    const QString name = QFileInfo(url).fileName();
    // Checked in this order, so a name holding both labels is shown as the pre-update one.
    if (name.contains(QLatin1String(backup::kPreUpdateLabel)))
        return QCoreApplication::translate("BackupCatalog", "⚠️ Pred aktualizáciou  ·  %1").arg(when);
    if (name.contains(QLatin1String(backup::kBeforeResetLabel)))
        return QCoreApplication::translate("BackupCatalog", "⚠️ Pred resetom  ·  %1").arg(when);
    return when;
}

namespace backup {

namespace {

struct Dated {
    QFileInfo file;
    std::optional<QDateTime> date;
};

QList<Dated> dated(const QList<QFileInfo> &files, const FileDateReader &dates)
{
    QList<Dated> out;
    out.reserve(files.size());
    for (const QFileInfo &file : files)
        out.append({file, dates ? dates(file) : creationDate(file)});
    return out;
}

// Newest first; undated files last; otherwise listing order.
void sortNewestFirst(QList<Dated> &files)
{
    // An undated file sorts after any dated one. Two undated files, or two equal dates, compare
    // equal, and stable_sort keeps them in listing order. For dates 10:00, none and 12:00 the
    // order becomes 12:00, 10:00, none.
    std::stable_sort(files.begin(), files.end(), [](const Dated &a, const Dated &b) {
        if (!a.date || !b.date)
            return a.date.has_value() && !b.date.has_value();
        return *a.date > *b.date;
    });
}

} // namespace

std::optional<QDateTime> creationDate(const QDateTime &birth, const QDateTime &modified)
{
    // Birth time wins; a file system that keeps none gives an invalid birth time, and the
    // modification time is used instead.
    if (birth.isValid())
        return birth;
    if (modified.isValid())
        return modified;
    return std::nullopt;
}

std::optional<QDateTime> creationDate(const QFileInfo &file)
{
    return creationDate(file.birthTime(), file.lastModified());
}

QList<QFileInfo> archivesIn(const QString &folder, ArchiveUse use)
{
    const QDir dir(folder);
    // An empty path is refused first because QDir treats it as the current folder.
    if (folder.isEmpty() || !dir.exists())
        return {};
    QList<QFileInfo> archives;
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (isArchiveName(file.fileName(), use))
            archives.append(file);
    }
    return archives;
}

QList<BackupItem> listBackups(const QString &folder, const FileDateReader &dates)
{
    QList<Dated> files = dated(archivesIn(folder, ArchiveUse::Listing), dates);
    sortNewestFirst(files);
    QList<BackupItem> items;
    for (const Dated &file : std::as_const(files)) {
        if (file.date)
            items.append({file.file.absoluteFilePath(), file.file.absoluteFilePath(), *file.date});
    }
    return items;
}

std::optional<QDateTime> lastBackupDate(const QString &folder, const FileDateReader &dates)
{
    const QList<BackupItem> items = listBackups(folder, dates);
    return items.isEmpty() ? std::nullopt : std::optional<QDateTime>(items.first().date);
}

QList<QFileInfo> restoreCandidates(const QString &folder, const FileDateReader &dates)
{
    QList<Dated> files = dated(archivesIn(folder, ArchiveUse::RestoreWhenMissing), dates);
    sortNewestFirst(files);
    QList<QFileInfo> out;
    for (const Dated &file : std::as_const(files))
        out.append(file.file);
    return out;
}

QStringList pruneOldBackups(const QString &folder, const QDateTime &cutoff, const FileDateReader &dates)
{
    QStringList deleted;
    // No sort is needed here: each archive is judged on its own date.
    for (const Dated &file : dated(archivesIn(folder, ArchiveUse::Pruning), dates)) {
        if (!file.date) {
            qCInfo(lcBackup) << "keeping" << file.file.fileName() << "whose date cannot be read";
            continue;
        }
        // An archive dated exactly at the cutoff is kept.
        if (*file.date >= cutoff)
            continue;
        if (QFile::remove(file.file.absoluteFilePath()))
            deleted << file.file.fileName();
        else
            qCWarning(lcBackup) << "could not delete the old backup" << file.file.absoluteFilePath();
    }
    return deleted;
}

qint64 folderSize(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Negative sizes are counted as zero.
        total += std::max<qint64>(0, it.fileInfo().size());
    }
    return total;
}

void removeLeftovers(const QString &folder)
{
    // Built once and anchored at both ends, so only whole file names match.
    static const QRegularExpression leftover(
        QStringLiteral("^(_tmp_.*\\.store|_restore_tmp_.*\\.store|%1.*\\.zip\\.[A-Za-z0-9]{6})$")
            .arg(QRegularExpression::escape(QLatin1String(kArchivePrefix))));
    const QDir dir(folder);
    if (folder.isEmpty())
        return;
    // Unlike archivesIn, hidden and system files are listed too, so leftovers that are hidden are
    // also found.
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        if (!leftover.match(file.fileName()).hasMatch())
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            qCInfo(lcBackup) << "removed" << file.fileName() << "left by an interrupted run";
        else
            qCWarning(lcBackup) << "could not remove" << file.absoluteFilePath();
    }
}

} // namespace backup
} // namespace tolm
