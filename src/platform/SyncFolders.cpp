#include "platform/SyncFolders.h"

#include <QDir>
#include <QFileInfo>

namespace tolm {

namespace {

// The folder's absolute path with links resolved; a part that does not exist yet is kept as written
// below its nearest existing parent.
QString resolved(const QString &folder)
{
    QString existing = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

} // namespace

bool SyncFolders::contains(const QString &folder) const
{
    if (folder.isEmpty())
        return false;
    const QString path = resolved(folder);
    for (const QString &root : roots()) {
        const QString base = resolved(root);
        if (path == base || path.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace tolm
