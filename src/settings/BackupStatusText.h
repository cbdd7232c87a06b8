#pragma once

#include <QList>
#include <QString>

namespace tolm {

// The interval choices of the backups tab: their label and hours, in the order the picker lists them.
struct BackupIntervalChoice {
    QString label;
    qint64 hours;
};
QList<BackupIntervalChoice> backupIntervalChoices();

// The key of the frequency line: "backup_freq_1h" … "backup_freq_48h" for a custom interval of 1, 2, 4,
// 12, 24 or 48 hours, "backup_freq_default" otherwise (8 hours included, and without a custom interval).
const char *backupFrequencyKey(bool useCustomInterval, qint64 hours);

// A folder's size: "1.5 MB" above 1 048 575 bytes, "12 KB" above 1023 bytes, else "512 B" (a point
// whatever the locale).
QString formatFolderSize(qint64 bytes);

// A path with the home folder written as "~".
QString pathWithTilde(const QString &path, const QString &home);

} // namespace tolm
