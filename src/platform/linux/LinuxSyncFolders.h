#pragma once

#include "platform/SyncFolders.h"

#include <QString>

namespace tolm::linux_platform {

// The folders of the sync clients found on this computer: the clients' usual folders in the home
// folder (Dropbox, Nextcloud, ownCloud, OneDrive, Google Drive, Insync, pCloudDrive, MEGA), the
// folders named in their own settings (Dropbox's info.json, Nextcloud's and ownCloud's account
// folders, the OneDrive client's sync_dir, Syncthing's shared folders) and Google Drive mounted by
// GNOME Online Accounts. Read anew at every call; only folders that exist count.
class LinuxSyncFolders final : public SyncFolders {
public:
    // The user's folders; tests give their own.
    LinuxSyncFolders();
    LinuxSyncFolders(QString home, QString configFolder, QString stateFolder, QString runtimeFolder);

    QStringList roots() const override;

private:
    QString m_home;
    QString m_config;
    QString m_state;
    QString m_runtime;
};

} // namespace tolm::linux_platform
