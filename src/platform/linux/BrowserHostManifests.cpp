/*
 * Writes and maintains the native-messaging manifests that let each supported browser start the
 * tab-reporting host program. knownBrowsers lists the browsers together with their profile and
 * manifest folders. manifest renders the JSON for a family, and writeManifest stores it
 * atomically. install, anyInstalled and repointInstalled apply these steps across a browser list.
 * runInstallCommand drives install for the command line and prints the outcome. File names and
 * contents come from the same constants in every function, so a manifest written by one function
 * is found and compared by the others.
 */
#include "platform/linux/BrowserHostManifests.h"

#include "platform/linux/PlatformLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tolm::linux_platform::browser_hosts {

QList<Browser> knownBrowsers(const QString &home, const QString &configHome)
{
    const QDir config(configHome);
    // Each Family::Chromium browser keeps its manifests in a NativeMessagingHosts subfolder of its
    // profile folder under the config home, e.g. configHome/chromium/NativeMessagingHosts.
    const auto chromium = [&config](const char *name, const char *folder) {
        const QString profile = config.filePath(QString::fromLatin1(folder));
        return Browser{QString::fromLatin1(name), profile, QDir(profile).filePath(QStringLiteral("NativeMessagingHosts")),
                       Family::Chromium};
    };
    // The Firefox entry sits under ~/.mozilla rather than the config home, so it does not move
    // with XDG_CONFIG_HOME.
    const QString mozilla = QDir(home).filePath(QStringLiteral(".mozilla"));
    return {
        chromium("Chromium", "chromium"),
        chromium("Google Chrome", "google-chrome"),
        chromium("Google Chrome Beta", "google-chrome-beta"),
        chromium("Google Chrome Dev", "google-chrome-unstable"),
        chromium("Brave", "BraveSoftware/Brave-Browser"),
        chromium("Microsoft Edge", "microsoft-edge"),
        chromium("Microsoft Edge Beta", "microsoft-edge-beta"),
        chromium("Microsoft Edge Dev", "microsoft-edge-dev"),
        chromium("Vivaldi", "vivaldi"),
        chromium("Vivaldi Snapshot", "vivaldi-snapshot"),
        Browser{QStringLiteral("Firefox"), mozilla, QDir(mozilla).filePath(QStringLiteral("native-messaging-hosts")),
                Family::Firefox},
    };
}

QList<Browser> knownBrowsers()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative XDG_CONFIG_HOME falls back to ~/.config, since the XDG base
    // directory rules accept only absolute values.
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::home().filePath(QStringLiteral(".config"));
    return knownBrowsers(QDir::homePath(), configHome);
}

// Every path to a manifest is built from this name: folder/tolm.browser_tabs.json.
QString manifestFileName() { return QString::fromLatin1(kHostName) + QStringLiteral(".json"); }

QByteArray manifest(Family family, const QString &hostPath)
{
    QJsonObject object{
        {QStringLiteral("name"), QString::fromLatin1(kHostName)},
        {QStringLiteral("description"), QStringLiteral("Tolm: the address of the active tab, for time tracking")},
        {QStringLiteral("path"), hostPath},
        {QStringLiteral("type"), QStringLiteral("stdio")},
    };
    // A Family::Chromium manifest names the permitted extension by its origin URL, while a Firefox
    // manifest names it by extension id. Each manifest carries only its own family's key.
    if (family == Family::Chromium)
        object.insert(QStringLiteral("allowed_origins"),
                      QJsonArray{QStringLiteral("chrome-extension://%1/").arg(QLatin1String(kChromiumExtensionId))});
    else
        object.insert(QStringLiteral("allowed_extensions"), QJsonArray{QString::fromLatin1(kFirefoxExtensionId)});
    // QJsonObject keeps its keys sorted, so the same inputs always produce the same bytes.
    // repointInstalled relies on this when it compares files.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool writeManifest(const QString &folder, Family family, const QString &hostPath, QString *error)
{
    // mkpath also succeeds when the folder already exists, so only a real failure to create it
    // stops here.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed write
    // therefore leaves any earlier manifest intact.
    QSaveFile file(QDir(folder).filePath(manifestFileName()));
    // The conditions short-circuit, so errorString describes the first step that failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(manifest(family, hostPath)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

InstallOutcome install(const QList<Browser> &browsers, const QString &hostPath)
{
    InstallOutcome outcome;
    for (const Browser &browser : browsers) {
        // A missing profile folder means the browser never ran for this user. Writing would create
        // that folder through mkpath, so the browser is only listed as not found.
        if (!QFileInfo(browser.profileFolder).isDir()) {
            outcome.notFound << browser.name;
            continue;
        }
        QString error;
        // Entries in written read "name: full manifest path"; entries in failed read "name:
        // reason".
        if (writeManifest(browser.hostFolder, browser.family, hostPath, &error))
            outcome.written << QStringLiteral("%1: %2").arg(browser.name, QDir(browser.hostFolder).filePath(manifestFileName()));
        else
            outcome.failed << QStringLiteral("%1: %2").arg(browser.name, error);
    }
    return outcome;
}

bool anyInstalled(const QList<Browser> &browsers)
{
    for (const Browser &browser : browsers)
        if (QFileInfo::exists(QDir(browser.hostFolder).filePath(manifestFileName())))
            return true;
    return false;
}

QStringList repointInstalled(const QList<Browser> &browsers, const QString &hostPath)
{
    QStringList rewritten;
    for (const Browser &browser : browsers) {
        QFile file(QDir(browser.hostFolder).filePath(manifestFileName()));
        // A browser without a readable manifest is skipped, so this function never installs for a
        // browser that lacked one.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The file is compared byte for byte with the manifest that would be written now. Any
        // difference, including another host path, triggers a rewrite. Equal files are neither
        // touched nor reported.
        const bool current = file.readAll() == manifest(browser.family, hostPath);
        file.close();
        if (current)
            continue;
        QString error;
        if (writeManifest(browser.hostFolder, browser.family, hostPath, &error))
            rewritten << browser.name;
        else
            qCWarning(lcPlatform).noquote() << "the browser host manifest of" << browser.name << "could not be updated:" << error;
    }
    return rewritten;
}

QString hostBeside(const QString &programFolder)
{
    const QFileInfo host(QDir(programFolder).filePath(QString::fromLatin1(kHostProgram)));
    // The host must be a regular executable file. canonicalFilePath resolves symlinks, so the
    // manifest records the real location.
    return host.isFile() && host.isExecutable() ? host.canonicalFilePath() : QString();
}

int runInstallCommand(const QString &programFolder, FILE *out)
{
    const auto print = [out](const QString &line) { std::fprintf(out, "%s\n", qPrintable(line)); };
    const QString host = hostBeside(programFolder);
    // Without the host program nothing is written, and the exit status is 1.
    if (host.isEmpty()) {
        print(QStringLiteral("The browser host %1 is missing; build Tolm first.")
                  .arg(QDir(programFolder).filePath(QString::fromLatin1(kHostProgram))));
        return 1;
    }
    const InstallOutcome outcome = install(knownBrowsers(), host);
    for (const QString &line : outcome.written)
        print(QStringLiteral("written  %1").arg(line));
    for (const QString &line : outcome.failed)
        print(QStringLiteral("FAILED   %1").arg(line));
    if (!outcome.notFound.isEmpty())
        print(QStringLiteral("not run yet for this user (nothing written): %1").arg(outcome.notFound.join(QStringLiteral(", "))));
    // If every browser was not found, nothing was attempted: the command fails before printing the
    // extension steps.
    if (outcome.written.isEmpty() && outcome.failed.isEmpty()) {
        print(QStringLiteral("No browser has run for this user yet: start it once, then run this command again."));
        return 1;
    }
    const QString extension = QDir(programFolder).filePath(QString::fromLatin1(kExtensionFolder));
    print(QString());
    print(QStringLiteral("Now add the extension in %1:").arg(extension));
    print(QStringLiteral("  Chromium, Chrome, Brave, Edge, Vivaldi: open chrome://extensions (edge://extensions, "
                         "vivaldi:extensions), turn on Developer mode, \"Load unpacked\" and choose that folder."));
    print(QStringLiteral("  Firefox: open about:debugging#/runtime/this-firefox, \"Load Temporary Add-on…\" and "
                         "choose manifest.json in that folder (until Firefox restarts)."));
    // Any failed write makes the status 1, even when other manifests were written. Browsers that
    // were not found do not affect the status.
    return outcome.failed.isEmpty() ? 0 : 1;
}

} // namespace tolm::linux_platform::browser_hosts
