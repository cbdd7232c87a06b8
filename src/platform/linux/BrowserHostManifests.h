#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace tolm::linux_platform {

// The manifests through which a browser finds Tolm's native-messaging host, written into each browser's
// per-user folder by `tolm --install-browser-hosts`.
namespace browser_hosts {

// The host's name, as the extension asks for it.
inline constexpr const char *kHostName = "tolm.browser_tabs";
// The extension's id: in the Chromium family fixed by the public key in its manifest, in Firefox by its
// gecko id.
inline constexpr const char *kChromiumExtensionId = "kmnllekhinfcabddmoaeamcfbedpkaim";
inline constexpr const char *kFirefoxExtensionId = "browser-tabs@tolm";
// The host program and the extension's folder, beside the tolm executable.
inline constexpr const char *kHostProgram = "tolm-browser-host";
inline constexpr const char *kExtensionFolder = "browser-extension";

enum class Family { Chromium, Firefox };

struct Browser {
    QString name;          // as the user knows it
    QString profileFolder; // the browser's own per-user folder; it exists once the browser has run
    QString hostFolder;    // where its user-level host manifests go
    Family family = Family::Chromium;
};

// The browsers the extension serves, with their folders under the user's home and configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
QList<Browser> knownBrowsers(const QString &home, const QString &configHome);
QList<Browser> knownBrowsers(); // for the current user

// The manifest text for one family, pointing at `hostPath` (absolute).
QByteArray manifest(Family family, const QString &hostPath);
// Writes the manifest into `folder` (created when missing); false with the reason on failure.
bool writeManifest(const QString &folder, Family family, const QString &hostPath, QString *error = nullptr);
QString manifestFileName();

struct InstallOutcome {
    QStringList written;    // "Chromium: /home/…/NativeMessagingHosts/tolm.browser_tabs.json"
    QStringList notFound;   // browsers that have never run for this user: nothing written
    QStringList failed;     // "Firefox: why"
};
// Writes the manifest for every known browser that has run for this user.
InstallOutcome install(const QList<Browser> &browsers, const QString &hostPath);

// True when some known browser has the manifest in its folder.
bool anyInstalled(const QList<Browser> &browsers);

// Points the manifests already written at `hostPath` where they name another host (an earlier
// version's, which an update left behind); browsers without the manifest are left alone. Gives the
// names of the browsers whose manifest was rewritten.
QStringList repointInstalled(const QList<Browser> &browsers, const QString &hostPath);

// The host program beside `programFolder`, as its canonical path; empty when it is not there.
QString hostBeside(const QString &programFolder);

// `tolm --install-browser-hosts`: writes the manifests for the current user, pointing at the host beside
// `programFolder`, and prints what it did and how to add the extension to `out`. The exit status: 0 when
// every browser found has its manifest.
int runInstallCommand(const QString &programFolder, FILE *out);

} // namespace browser_hosts
} // namespace tolm::linux_platform
