/*
 * Builds and recognises the file names of the backup folder: run stamps, archive names with a
 * sanitised label, the version-change label, and which files count as archives for listing,
 * restoring or pruning.
 */
#include "settings/BackupNames.h"

#include <QFileInfo>

namespace tolm::backup {

QString stampText(const QDateTime &at)
{
    // Converted to local time first, so a UTC value is named by the local clock.
    return at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

QString safeLabel(const QString &label)
{
    // Works on a copy, one character at a time, so the length is kept: "before update/1.2" becomes
    // "before-update-1-2". Only ASCII letters stay, so "á" also becomes "-".
    QString safe = label;
    for (QChar &c : safe) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
                           c == QLatin1Char('_');
        if (!plain)
            c = QLatin1Char('-');
    }
    return safe;
}

QString archiveName(const QString &label, const QString &stamp)
{
    QString name = QLatin1String(kArchivePrefix);
    // Without a label, the stamp follows the prefix directly, with no extra underscore.
    if (!label.isEmpty())
        name += safeLabel(label) + QLatin1Char('_');
    return name + stamp + QStringLiteral(".zip");
}

QString versionChangeLabel(const QString &fromVersion, const QString &toVersion)
{
    // Each dot becomes a dash; any other character is left for safeLabel when the name is built.
    const auto dashed = [](QString version) { return version.replace(QLatin1Char('.'), QLatin1Char('-')); };
    return QLatin1String(kPreUpdateLabel) + QStringLiteral("_v") + dashed(fromVersion) + QStringLiteral("_to_v") +
           dashed(toVersion);
}

bool isArchiveName(const QString &fileName, ArchiveUse use)
{
    // The suffix is the text after the last dot, so "a.store.zip" qualifies and "a.ZIP" does not.
    if (QFileInfo(fileName).suffix() != QLatin1String("zip"))
        return false;
    const bool current = fileName.startsWith(QLatin1String(kArchivePrefix));
    switch (use) {
    case ArchiveUse::Pruning:
        // Pruning touches only current-prefix archives without a kept-forever label; the other two
        // uses add the older prefixes.
        return current && !isKeptForever(fileName);
    case ArchiveUse::Listing:
        return current || fileName.startsWith(QLatin1String(kEarlierArchivePrefix));
    case ArchiveUse::RestoreWhenMissing:
        return current || fileName.startsWith(QLatin1String(kEarlierArchivePrefix)) ||
               fileName.startsWith(QLatin1String(kOldestArchivePrefix));
    }
    return false;
}

bool isKeptForever(const QString &fileName)
{
    // Matches either label anywhere in the name, case-sensitively.
    return fileName.contains(QLatin1String(kPreUpdateLabel)) || fileName.contains(QLatin1String(kBeforeResetLabel));
}

} // namespace tolm::backup
