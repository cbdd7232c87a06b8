/*
 * Builds the store's paths from one base folder: a store folder beneath it, the store file and two
 * former store files. Only storeFile() touches the disk, creating the folder on each call.
 */
#include "model/StoreLocation.h"

#include <QDir>
#include <QStandardPaths>

namespace tolm {

StoreLocation StoreLocation::standard()
{
    // GenericDataLocation has no application-specific part, which is why storeFolder() adds its
    // own subfolder.
    return StoreLocation(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

StoreLocation::StoreLocation(QString applicationSupportFolder) : m_base(std::move(applicationSupportFolder)) {}

QString StoreLocation::storeFolder() const { return QDir(m_base).filePath(QStringLiteral("MORVANETolm")); }

QString StoreLocation::storeFile() const
{
    QDir().mkpath(storeFolder());
    return QDir(storeFolder()).filePath(QStringLiteral("morvanetolm.store"));
}

QString StoreLocation::formerStoreFile() const { return QDir(storeFolder()).filePath(QStringLiteral("strell.store")); }

QString StoreLocation::defaultStoreFile() const { return QDir(m_base).filePath(QStringLiteral("default.store")); }

} // namespace tolm
