/*
 * Gathers candidate sync folders into one list: fixed names in the home folder, paths read from
 * each client's own settings files, and GVFS Google Drive mounts. roots() then keeps only absolute
 * paths of existing folders, cleaned and without duplicates, in the order they were found. Each
 * reader returns quietly when its file is missing or unreadable, so a client that is not installed
 * adds nothing. The four base folders come from the constructor, so tests can point every reader
 * at a made-up tree.
 */
#include "platform/linux/LinuxSyncFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace tolm::linux_platform {

namespace {

// Folders the clients create in the home folder unless told otherwise.
constexpr const char *kUsualFolders[] = {"Dropbox", "Nextcloud", "ownCloud",    "OneDrive", "Google Drive",
                                         "GoogleDrive", "Insync",  "pCloudDrive", "MEGA",     "MEGAsync"};

// Replaces only a leading '~' that stands alone or is followed by '/': '~/OneDrive' with home
// '/home/a' gives '/home/a/OneDrive', while '~bob/x' is left as it is.
QString expandHome(QString path, const QString &home)
{
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path.replace(0, 1, home);
    return path;
}

// Dropbox: {"personal": {"path": …}, "business": {"path": …}}.
void addDropbox(const QString &home, QStringList &out)
{
    QFile file(QDir(home).filePath(QStringLiteral(".dropbox/info.json")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // At most 1 MiB is read. JSON that fails to parse or is not an object gives an empty object
    // and adds nothing. Each top-level value's "path" is taken; a missing one adds an empty
    // string, which roots() drops later.
    const QJsonObject accounts = QJsonDocument::fromJson(file.read(1 << 20)).object();
    for (const QJsonValue &account : accounts)
        out << account.toObject().value(QLatin1String("path")).toString();
}

// Nextcloud and ownCloud keep each account's folders as "<n>/Folders/<m>/localPath".
void addOwnCloudFamily(const QString &cfg, QStringList &out)
{
    if (!QFileInfo::exists(cfg))
        return;
    QSettings settings(cfg, QSettings::IniFormat);
    // Any key ending in "/localPath" counts, whatever the account and folder numbers are.
    for (const QString &key : settings.allKeys()) {
        if (key.endsWith(QLatin1String("/localPath")))
            out << settings.value(key).toString();
    }
}

// The OneDrive client's config: sync_dir = "~/OneDrive".
void addOneDrive(const QString &config, const QString &home, QStringList &out)
{
    QFile file(QDir(config).filePath(QStringLiteral("onedrive/config")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Matches only a double-quoted value, e.g. sync_dir = "~/Sync". An unquoted value, or a line
    // starting with '#', does not match.
    static const QRegularExpression line(QStringLiteral("^\\s*sync_dir\\s*=\\s*\"([^\"]*)\""));
    const QStringList lines = QString::fromUtf8(file.read(1 << 20)).split(QLatin1Char('\n'));
    for (const QString &text : lines) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            out << expandHome(match.captured(1), home);
    }
}

// Syncthing: <folder … path="…"> in config.xml.
void addSyncthing(const QString &configXml, const QString &home, QStringList &out)
{
    QFile file(configXml);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    // Reading stops at the first XML error; folders read before it are kept.
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("folder"))
            continue;
        const QString path = xml.attributes().value(QLatin1String("path")).toString();
        if (!path.isEmpty())
            out << expandHome(path, home);
    }
}

} // namespace

// XDG_STATE_HOME falls back to ~/.local/state when unset. The runtime location may be empty, and
// then the GVFS mounts are not searched.
LinuxSyncFolders::LinuxSyncFolders()
    : LinuxSyncFolders(QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                       qEnvironmentVariable("XDG_STATE_HOME", QDir::homePath() + QStringLiteral("/.local/state")),
                       QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
{
}

LinuxSyncFolders::LinuxSyncFolders(QString home, QString configFolder, QString stateFolder, QString runtimeFolder)
    : m_home(std::move(home)), m_config(std::move(configFolder)), m_state(std::move(stateFolder)),
      m_runtime(std::move(runtimeFolder))
{
}

QStringList LinuxSyncFolders::roots() const
{
    const QDir home(m_home);
    const QDir config(m_config);
    QStringList found;
    for (const char *name : kUsualFolders)
        found << home.filePath(QLatin1String(name));
    // Adds every folder whose name starts with "Dropbox (" and ends with ")".
    for (const QString &name : home.entryList({QStringLiteral("Dropbox (*)")}, QDir::Dirs | QDir::NoDotAndDotDot))
        found << home.filePath(name);
    addDropbox(m_home, found);
    addOwnCloudFamily(config.filePath(QStringLiteral("Nextcloud/nextcloud.cfg")), found);
    addOwnCloudFamily(config.filePath(QStringLiteral("ownCloud/owncloud.cfg")), found);
    addOneDrive(m_config, m_home, found);
    addSyncthing(config.filePath(QStringLiteral("syncthing/config.xml")), m_home, found);
    // Syncthing's config.xml may be under the config folder or the state folder; both are read.
    addSyncthing(QDir(m_state).filePath(QStringLiteral("syncthing/config.xml")), m_home, found);
    if (!m_runtime.isEmpty()) {
        const QDir gvfs(QDir(m_runtime).filePath(QStringLiteral("gvfs")));
        for (const QString &name : gvfs.entryList({QStringLiteral("google-drive:*")}, QDir::Dirs | QDir::NoDotAndDotDot))
            found << gvfs.filePath(name);
    }

    QStringList roots;
    for (const QString &path : std::as_const(found)) {
        // Empty entries, relative paths and names that are not existing folders are dropped here,
        // including every usual name that was never created.
        if (path.isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo(path).isDir())
            continue;
        const QString clean = QDir::cleanPath(path);
        // Duplicates are compared after cleanPath, so "/h/Dropbox/" and "/h/Dropbox" count once.
        // The linear contains keeps the first-found order.
        if (!roots.contains(clean))
            roots << clean;
    }
    return roots;
}

} // namespace tolm::linux_platform
