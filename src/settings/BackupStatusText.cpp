/*
 * Supplies the display pieces of the backups tab that need no widgets: the interval choices for
 * the picker, the translation key of the frequency line, a folder size in B, KB or MB, and a path
 * with the home folder shortened to "~". Every function is free-standing and reads only its
 * arguments, so each can be called on its own.
 */
#include "settings/BackupStatusText.h"

#include "model/Numbers.h"

#include <QCoreApplication>

namespace tolm {

QList<BackupIntervalChoice> backupIntervalChoices()
{
    // Each label is translated when the list is built, under the "BackupStatusText" context, so
    // the picker takes the current language; QT_TRANSLATE_NOOP only marks the literal for
    // extraction.
    const auto text = [](const char *source) { return QCoreApplication::translate("BackupStatusText", source); };
    return {{text(QT_TRANSLATE_NOOP("BackupStatusText", "1 hodinu")), 1},
            {text(QT_TRANSLATE_NOOP("BackupStatusText", "2 hodiny")), 2},
            {text(QT_TRANSLATE_NOOP("BackupStatusText", "4 hodiny")), 4},
            {text(QT_TRANSLATE_NOOP("BackupStatusText", "8 hodín (predvolené)")), 8},
            {text(QT_TRANSLATE_NOOP("BackupStatusText", "12 hodín")), 12},
            {text(QT_TRANSLATE_NOOP("BackupStatusText", "24 hodín")), 24},
            {text(QT_TRANSLATE_NOOP("BackupStatusText", "48 hodín")), 48}};
}

const char *backupFrequencyKey(bool useCustomInterval, qint64 hours)
{
    if (useCustomInterval) {
        // 8 hours has no case of its own and falls through to the default key, which matches the
        // "(predvolené)" choice in the picker.
        switch (hours) {
        case 1:
            return QT_TRANSLATE_NOOP("keys", "backup_freq_1h");
        case 2:
            return QT_TRANSLATE_NOOP("keys", "backup_freq_2h");
        case 4:
            return QT_TRANSLATE_NOOP("keys", "backup_freq_4h");
        case 12:
            return QT_TRANSLATE_NOOP("keys", "backup_freq_12h");
        case 24:
            return QT_TRANSLATE_NOOP("keys", "backup_freq_24h");
        case 48:
            return QT_TRANSLATE_NOOP("keys", "backup_freq_48h");
        default:
            break;
        }
    }
    return QT_TRANSLATE_NOOP("keys", "backup_freq_default");
}

QString formatFolderSize(qint64 bytes)
{
    // 1048575 is one below 1024 × 1024, so 1048576 bytes and up show as MB, e.g. 1572864 → "1.5
    // MB"; from 1024 bytes it is KB with no decimals, e.g. 2048 → "2 KB".
    if (bytes > 1048575)
        return fixedDecimalText(double(bytes) / 1048576.0, 1) + QStringLiteral(" MB");
    if (bytes > 1023)
        return fixedDecimalText(double(bytes) / 1024.0, 0) + QStringLiteral(" KB");
    return QString::number(bytes) + QStringLiteral(" B");
}

QString pathWithTilde(const QString &path, const QString &home)
{
    // An empty home or "/" leaves the path as it is, since every absolute path would otherwise
    // count as lying under home.
    if (home.isEmpty() || home == QLatin1String("/"))
        return path;
    if (path == home)
        return QStringLiteral("~");
    // The trailing slash stops a sibling such as "/home/ab" from matching home "/home/a";
    // "/home/a/x" becomes "~/x".
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

} // namespace tolm
