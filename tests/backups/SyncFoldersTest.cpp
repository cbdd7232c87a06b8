/*
 * Tests LinuxSyncFolders, which finds the local folders of file-sync clients under a given home,
 * config, state and runtime directory: roots() lists them and contains() tells whether a path lies
 * inside one. The fixture builds a fake home inside a QTemporaryDir and passes its directories in,
 * so the real user's folders never take part. The tests cover the clients' usual folder names
 * under home, folders named in the clients' own settings files, settings files that cannot be
 * parsed, and paths reached through symbolic links.
 */
#include "BackupFixture.h"

#include "platform/linux/LinuxSyncFolders.h"

namespace tolm::test {

namespace {

class SyncFoldersTest : public ::testing::Test {
protected:
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString config() const { return m_dir.filePath(QStringLiteral("home/.config")); }
    QString state() const { return m_dir.filePath(QStringLiteral("home/.local/state")); }
    QString runtime() const { return m_dir.filePath(QStringLiteral("run")); }
    QString at(const QString &relative) const { return QDir(home()).filePath(relative); }
    void folder(const QString &path) const { QDir().mkpath(path); }

    QStringList roots() const
    {
        // A new instance is made on each call, so it reads the folders and settings files as they
        // are at that moment; the result is sorted so comparisons do not depend on search order.
        QStringList found = linux_platform::LinuxSyncFolders(home(), config(), state(), runtime()).roots();
        found.sort();
        return found;
    }

    QTemporaryDir m_dir;
};

TEST_F(SyncFoldersTest, TheClientsUsualFoldersCountWhenTheyExist)
{
    folder(at(QStringLiteral("Dropbox")));
    folder(at(QStringLiteral("Dropbox (Firma)")));
    folder(at(QStringLiteral("Nextcloud")));
    folder(at(QStringLiteral("pCloudDrive")));
    // An ordinary folder that no client uses is not a root.
    folder(at(QStringLiteral("Documents")));
    // A file with a client's usual name is not counted; only an existing folder is.
    writeFile(at(QStringLiteral("MEGA")), "a file, not a folder");
    EXPECT_EQ(roots(), (QStringList{at(QStringLiteral("Dropbox")), at(QStringLiteral("Dropbox (Firma)")),
                                    at(QStringLiteral("Nextcloud")), at(QStringLiteral("pCloudDrive"))}));
}

TEST_F(SyncFoldersTest, FoldersNamedInTheClientsSettingsCount)
{
    const QString dropbox = m_dir.filePath(QStringLiteral("data/Dropbox osobný"));
    const QString nextcloud = m_dir.filePath(QStringLiteral("data/cloud"));
    const QString owncloud = m_dir.filePath(QStringLiteral("data/own"));
    const QString onedrive = at(QStringLiteral("Sync/OneDrive účet"));
    const QString syncthing = at(QStringLiteral("Zdieľané"));
    const QString syncthingState = m_dir.filePath(QStringLiteral("data/st"));
    // A folder under the runtime directory counts as a root too.
    const QString drive = QDir(runtime()).filePath(QStringLiteral("gvfs/google-drive:host=gmail.com,user=peter"));
    for (const QString &path : {dropbox, nextcloud, owncloud, onedrive, syncthing, syncthingState, drive})
        folder(path);
    // Each client's settings are written in that client's own format: JSON here, key and value
    // files for the next two, then a quoted path with a leading tilde read against home.
    writeFile(at(QStringLiteral(".dropbox/info.json")),
              QStringLiteral(R"({"personal": {"path": "%1", "host": 1}})").arg(dropbox).toUtf8());
    // The trailing slash written here still yields the path without it in the expected list.
    writeFile(QDir(config()).filePath(QStringLiteral("Nextcloud/nextcloud.cfg")),
              QStringLiteral("[Accounts]\n0\\Folders\\1\\localPath=%1/\n0\\Folders\\1\\paused=false\n")
                  .arg(nextcloud)
                  .toUtf8());
    writeFile(QDir(config()).filePath(QStringLiteral("ownCloud/owncloud.cfg")),
              QStringLiteral("[Accounts]\n0\\Folders\\2\\localPath=%1\n").arg(owncloud).toUtf8());
    writeFile(QDir(config()).filePath(QStringLiteral("onedrive/config")),
              QByteArray("# comment\nsync_dir = \"~/Sync/OneDrive účet\"\n"));
    // The folder whose path does not exist is left out, while the one under home is counted.
    writeFile(QDir(config()).filePath(QStringLiteral("syncthing/config.xml")),
              QByteArray("<configuration><folder id=\"a\" path=\"~/Zdieľané\"></folder>"
                         "<folder id=\"b\" path=\"/does/not/exist\"></folder></configuration>"));
    // Settings under the state directory are read as well as those under config.
    writeFile(QDir(state()).filePath(QStringLiteral("syncthing/config.xml")),
              QStringLiteral("<configuration><folder id=\"c\" path=\"%1\"/></configuration>").arg(syncthingState).toUtf8());
    QStringList expected{dropbox, nextcloud, owncloud, onedrive, syncthing, syncthingState, drive};
    expected.sort();
    EXPECT_EQ(roots(), expected);
}

TEST_F(SyncFoldersTest, BrokenSettingsFilesAreIgnored)
{
    // Unreadable JSON, cut-off XML and a relative path each give no root, and none of them stops
    // the search.
    writeFile(at(QStringLiteral(".dropbox/info.json")), "{not json");
    writeFile(QDir(config()).filePath(QStringLiteral("syncthing/config.xml")), "<configuration><folder path=");
    writeFile(QDir(config()).filePath(QStringLiteral("onedrive/config")), "sync_dir = relative/path\n");
    EXPECT_TRUE(roots().isEmpty());
}

TEST_F(SyncFoldersTest, AFolderIsInsideARootThroughLinksToo)
{
    folder(at(QStringLiteral("Nextcloud/Tolm")));
    // cloud-link points at the Nextcloud folder, so paths through it must count as inside that
    // root.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("Nextcloud")), at(QStringLiteral("cloud-link"))));
    const linux_platform::LinuxSyncFolders sync(home(), config(), state(), runtime());
    EXPECT_TRUE(sync.contains(at(QStringLiteral("Nextcloud"))));
    EXPECT_TRUE(sync.contains(at(QStringLiteral("Nextcloud/Tolm/zálohy"))));
    EXPECT_TRUE(sync.contains(at(QStringLiteral("cloud-link/Tolm"))));
    EXPECT_TRUE(sync.contains(at(QStringLiteral("cloud-link/Tolm/nová zložka"))));
    // A sibling whose name only starts with the root's name is outside, so the match goes by whole
    // path parts, not by text prefix.
    EXPECT_FALSE(sync.contains(at(QStringLiteral("NextcloudOld"))));
    EXPECT_FALSE(sync.contains(QString()));
}

} // namespace
} // namespace tolm::test
