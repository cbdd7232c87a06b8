/*
 * Turns what a Linux desktop reports about a window's application into the identity the rest of
 * the program uses. identifyApplication strips a trailing ".desktop" from the desktop-file id,
 * then tries the traits one by one against a fixed alias table through aliasFor. aliasFor compares
 * lower-cased text with every key of every row. The first hit returns that row's bundle id and
 * name. Without a hit, the identity is assembled from the traits themselves, with the bundle id
 * and the name each taking the first non-empty trait in its own order of preference.
 */
#include "platform/linux/ApplicationAliases.h"

#include <initializer_list>

namespace tolm::linux_platform {

namespace {

// One row of the alias table: the identity to report, and the spellings that select it.
struct Alias {
    const char *bundleId;
    const char *name;
    // Lower-case spellings of the WM_CLASS parts, desktop-file ids and executable names of the
    // application. Names shared with other programs (Chrome's executable "chrome") are left out.
    std::initializer_list<const char *> keys;
};

// Row order matters, because aliasFor returns the first row with a matching key. A key listed in
// two rows would always select the earlier row.
const Alias kAliases[] = {
    {"org.blenderfoundation.blender", "Blender", {"blender", "org.blender.blender", "blender-bin"}},
    {"com.blackmagic-design.DaVinciResolve", "DaVinci Resolve",
     {"resolve", "davinci resolve", "davinci-resolve", "davinciresolve", "com.blackmagicdesign.resolve"}},
    {"com.google.Chrome", "Google Chrome",
     {"google-chrome", "google-chrome-stable", "google-chrome-beta", "google-chrome-unstable", "com.google.chrome"}},
    {"org.chromium.Chromium", "Chromium", {"chromium", "chromium-browser", "org.chromium.chromium"}},
    {"com.brave.Browser", "Brave Browser",
     {"brave-browser", "brave-browser-stable", "brave-browser-beta", "brave-browser-nightly", "brave", "com.brave.browser"}},
    {"com.microsoft.edgemac", "Microsoft Edge",
     {"microsoft-edge", "microsoft-edge-stable", "microsoft-edge-beta", "microsoft-edge-dev", "msedge", "com.microsoft.edge"}},
    {"com.operasoftware.Opera", "Opera", {"opera", "opera-beta", "opera-developer", "com.opera.opera"}},
    {"org.mozilla.firefox", "Firefox", {"firefox", "firefox-esr", "firefox-bin", "org.mozilla.firefox"}},
    {"com.vivaldi.Vivaldi", "Vivaldi", {"vivaldi", "vivaldi-stable", "vivaldi-bin", "com.vivaldi.vivaldi"}},
    {"com.figma.Desktop", "Figma", {"figma-linux", "io.github.figma_linux.figma_linux"}},
    // Windows builds run through Wine name their windows after the executable.
    {"com.adobe.Photoshop", "Adobe Photoshop", {"photoshop.exe"}},
    {"com.adobe.illustrator", "Adobe Illustrator", {"illustrator.exe"}},
    {"com.adobe.AfterEffects", "Adobe After Effects", {"afterfx.exe"}},
    {"com.adobe.PremierePro", "Adobe Premiere Pro", {"adobe premiere pro.exe"}},
    {"com.adobe.InDesign", "Adobe InDesign", {"indesign.exe"}},
    {"com.adobe.LightroomClassicCC7", "Adobe Lightroom Classic", {"lightroom.exe"}},
    {"com.lemon.lvoverseas", "CapCut", {"capcut.exe"}},
    {"com.microsoft.Word", "Microsoft Word", {"winword.exe"}},
    {"com.microsoft.Excel", "Microsoft Excel", {"excel.exe"}},
    {"com.microsoft.Powerpoint", "Microsoft PowerPoint", {"powerpnt.exe"}},
};

QString withoutDesktopSuffix(const QString &id)
{
    // endsWith is case-sensitive here, so only a lower-case suffix is removed. chopped(8) drops
    // the eight characters of ".desktop", so "foo.desktop" becomes "foo" while "foo.DESKTOP" stays
    // as it is.
    return id.endsWith(QLatin1String(".desktop")) ? id.chopped(8) : id;
}

const Alias *aliasFor(const QString &key)
{
    // A missing trait returns null at once, without scanning the table.
    if (key.isEmpty())
        return nullptr;
    // All table keys are lower case, so lowering the input makes the match case-insensitive: a
    // class "Foo-Bin" matches the key "foo-bin".
    const QString lower = key.toLower();
    for (const Alias &alias : kAliases)
        for (const char *candidate : alias.keys)
            if (lower == QLatin1String(candidate))
                return &alias;
    return nullptr;
}

} // namespace

ApplicationIdentity identifyApplication(const ApplicationTraits &traits)
{
    const QString applicationId = withoutDesktopSuffix(traits.applicationId);
    // The WM_CLASS class is tried first, then the instance, the desktop-file id and the
    // executable. The first trait that names any row decides, even when a later trait names a
    // different row.
    for (const QString &key : {traits.className, traits.instanceName, applicationId, traits.executable})
        if (const Alias *alias = aliasFor(key))
            return {QString::fromLatin1(alias->bundleId), QString::fromLatin1(alias->name)};

    // For an unknown application, the bundle id prefers the desktop-file id. For example, id
    // "org.example.app.desktop" with class "App" gives bundleId "org.example.app" and name "App".
    // When all four traits are empty, both fields stay empty.
    ApplicationIdentity own;
    for (const QString &candidate : {applicationId, traits.className, traits.instanceName, traits.executable}) {
        if (!candidate.isEmpty()) {
            own.bundleId = candidate;
            break;
        }
    }
    // The name uses a different order than the bundle id: class, instance, executable, and only
    // then the desktop-file id.
    for (const QString &candidate : {traits.className, traits.instanceName, traits.executable, applicationId}) {
        if (!candidate.isEmpty()) {
            own.name = candidate;
            break;
        }
    }
    return own;
}

} // namespace tolm::linux_platform
