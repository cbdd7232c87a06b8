#pragma once

#include <QStringList>

namespace tolm {

// The folders that a file-sync client keeps online (Dropbox, Nextcloud, ownCloud, OneDrive, a Google
// Drive client, pCloud, MEGA, Syncthing). A backup folder inside one of them survives the loss of the
// computer.
class SyncFolders {
public:
    virtual ~SyncFolders() = default;
    // The root of every synced folder that exists on this computer, as absolute paths.
    virtual QStringList roots() const = 0;

    // True when `folder` is one of the roots or lies inside one (compared after resolving links).
    bool contains(const QString &folder) const;
};

} // namespace tolm
