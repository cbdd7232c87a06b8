/*
 * Checks two small Linux helpers with fixed expectations. One maps the four text traits of a
 * window to an application identity. The other grows the delay between reconnect attempts.
 */
#include "platform/linux/ApplicationAliases.h"
#include "platform/linux/ReconnectBackoff.h"

#include <QList>

#include <gtest/gtest.h>

using namespace tolm::linux_platform;

TEST(ApplicationAliases, LinuxBuildsReportTheIdentifiersTheDetectionTablesKnow)
{
    // One case: a label that is printed when the case fails, the traits given, and the identity
    // expected back.
    struct Row {
        const char *name;
        ApplicationTraits traits;
        ApplicationIdentity expected;
    };
    // Apps with no table entry get their identity from the traits themselves. The GTK row takes
    // its id from the third trait and its name from the second. The X row takes both from the
    // second. All-empty traits give an empty identity.
    const Row rows[] = {
        {"blender", {"blender", "Blender", "", "blender"}, {"org.blenderfoundation.blender", "Blender"}},
        {"blender flatpak", {"", "", "org.blender.Blender.desktop", ""}, {"org.blenderfoundation.blender", "Blender"}},
        {"resolve", {"resolve", "resolve", "", "resolve"}, {"com.blackmagic-design.DaVinciResolve", "DaVinci Resolve"}},
        {"chrome", {"google-chrome", "Google-chrome", "", "chrome"}, {"com.google.Chrome", "Google Chrome"}},
        {"chrome web app", {"crx_abcdef", "Google-chrome", "", "chrome"}, {"com.google.Chrome", "Google Chrome"}},
        {"chromium", {"chromium", "Chromium", "", "chromium"}, {"org.chromium.Chromium", "Chromium"}},
        {"brave", {"brave-browser", "Brave-browser", "", "brave"}, {"com.brave.Browser", "Brave Browser"}},
        {"edge", {"microsoft-edge", "Microsoft-edge", "", "msedge"}, {"com.microsoft.edgemac", "Microsoft Edge"}},
        {"opera", {"opera", "Opera", "", "opera"}, {"com.operasoftware.Opera", "Opera"}},
        {"firefox esr", {"Navigator", "firefox-esr", "", "firefox-esr"}, {"org.mozilla.firefox", "Firefox"}},
        {"photoshop under wine", {"photoshop.exe", "photoshop.exe", "", "wine64-preloader"}, {"com.adobe.Photoshop", "Adobe Photoshop"}},
        {"executable only", {"", "", "", "blender"}, {"org.blenderfoundation.blender", "Blender"}},
        {"unknown gtk app", {"gimp", "Gimp", "org.gimp.GIMP", "gimp-2.10"}, {"org.gimp.GIMP", "Gimp"}},
        {"unknown x app", {"xterm", "XTerm", "", "xterm"}, {"XTerm", "XTerm"}},
        {"nothing known", {"", "", "", ""}, {"", ""}},
    };
    // The streamed name shows which case failed, because every case runs inside the same test.
    for (const Row &row : rows)
        EXPECT_EQ(identifyApplication(row.traits), row.expected) << row.name;
}

TEST(ReconnectBackoff, DoublesUpToHalfAMinuteAndStartsOverAfterASuccess)
{
    ReconnectBackoff backoff;
    QList<double> delays;
    for (int i = 0; i < 7; ++i)
        delays << backoff.failed();
    // Each failure doubles the delay, starting at 1. The step after 16 would be 32, which is
    // capped to 30, and the delay then stays at 30.
    EXPECT_EQ(delays, (QList<double>{1, 2, 4, 8, 16, 30, 30}));
    // A success resets the sequence, so the next failure waits 1 again and not 30.
    backoff.succeeded();
    EXPECT_EQ(backoff.failed(), 1.0);
}
