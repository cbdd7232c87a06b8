/*
 * Checks the shell's decision functions on their own, without building windows. Most tests are row
 * tables: each row feeds one input, expects one value, and streams its name into the failure
 * message. Only the window-access test builds a FakeWindowSystem and reads it through
 * readWindowAccess. Every other test calls free functions, or the OnboardingFlow state object,
 * directly. The expected strings are the interface's Slovak texts, so any change of wording has to
 * change these rows too.
 */
#include "platform/fake/FakeWindowSystem.h"
#include "shell/AppLocation.h"
#include "shell/MainTabs.h"
#include "shell/OnboardingFlow.h"
#include "shell/PopupPlacement.h"
#include "shell/RunningCreativeApps.h"
#include "shell/Translation.h"
#include "shell/TrayMessage.h"
#include "shell/WindowAccessNotice.h"

#include <gtest/gtest.h>

using namespace tolm;

// A path is flagged when it lies under a listed temporary folder or the given downloads folder. It
// is also flagged under an English "Downloads" folder that is not the one given, and inside an
// unpacked "squashfs-root" image. The "/tmpfolder" row shows a temporary folder must match as a
// whole path component, not as a text prefix. The lowercase "downloads" row shows the comparison
// is case-sensitive.
TEST(AppLocation, DownloadsTemporaryFoldersAndUnpackedImagesAreSuspicious)
{
    const UnsafeLocations unsafe{{QStringLiteral("/tmp"), QStringLiteral("/var/tmp")},
                                 QStringLiteral("/home/eva/Stiahnuté")};
    struct Row {
        const char *path;
        bool suspicious;
    };
    const Row rows[] = {
        {"/home/eva/Downloads/Tolm.AppImage", true},
        {"/home/eva/Stiahnuté/tolm", true},
        {"/tmp/tolm", true},
        {"/var/tmp/x/tolm", true},
        {"/home/eva/apps/squashfs-root/usr/bin/tolm", true},
        {"/home/eva/downloads/tolm", false}, // case-sensitive
        {"/home/eva/Applications/Tolm.AppImage", false},
        {"/usr/bin/tolm", false},
        {"/tmpfolder/tolm", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isSuspiciousAppLocation(QString::fromUtf8(row.path), unsafe), row.suspicious) << row.path;
}

// A tab's tag is its index, 0 to 4, and isMainTabTag accepts only that range.
TEST(MainTabs, FiveTabsInOrderWithTheirTags)
{
    ASSERT_EQ(mainTabs().size(), 5);
    const QStringList titles = {"Projekty", "Klienti", "Faktúry", "Kalendár", "Reporty & Export"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(mainTabTag(mainTabs().at(i).tab), i);
        EXPECT_EQ(mainTabTitle(mainTabs().at(i).tab), titles.at(i));
    }
    EXPECT_TRUE(isMainTabTag(4));
    EXPECT_FALSE(isMainTabTag(5));
    EXPECT_FALSE(isMainTabTag(-1));
}

// next() returns false while it only moves on a step, and true only when it leaves the last step,
// whose button title differs. rateToStore stays empty until a rate above zero is set, and a
// negative rate empties it again. After finishing, the step stays on the last one, so back() lands
// on step 1.
TEST(OnboardingFlow, WalksThreeStepsAndStoresOnlyAPositiveRate)
{
    OnboardingFlow flow;
    EXPECT_FALSE(flow.canGoBack());
    EXPECT_EQ(flow.nextTitle(), QStringLiteral("Ďalej →"));
    EXPECT_EQ(QList<bool>({flow.capsuleLit(0), flow.capsuleLit(1), flow.capsuleLit(2)}),
              QList<bool>({true, false, false}));
    EXPECT_FALSE(flow.next());
    EXPECT_EQ(QList<bool>({flow.capsuleLit(0), flow.capsuleLit(1), flow.capsuleLit(2)}),
              QList<bool>({true, true, false}));
    EXPECT_TRUE(flow.canGoBack());
    EXPECT_FALSE(flow.next());
    EXPECT_EQ(flow.nextTitle(), QStringLiteral("Spustiť"));
    EXPECT_FALSE(flow.rateToStore().has_value());
    flow.hourlyRate = 35;
    EXPECT_EQ(flow.rateToStore(), 35.0);
    flow.hourlyRate = -5;
    EXPECT_FALSE(flow.rateToStore().has_value());
    EXPECT_TRUE(flow.next());
    flow.back();
    EXPECT_EQ(flow.step(), 1);
}

// The 340-wide popover is centred on the icon and then kept inside the area, 4 pixels from its
// edge. Top middle: the icon's centre x is 1011, and 1011 - 170 = 841, with y = 24 + 4 = 28. Right
// edge: 1907 - 170 = 1737 is pulled back to 1920 - 340 = 1580. Bottom panel: y = 1056 - 480 - 4 =
// 572. With no icon, the cursor point is clamped into the area, which gives (0, 24).
TEST(PopupPlacement, OpensTowardsTheMiddleOfTheScreenAndStaysOnIt)
{
    const QRect screen(0, 0, 1920, 1080);
    const QRect available(0, 24, 1920, 1056); // panel at the top
    const QSize popover(340, 480);
    struct Row {
        const char *name;
        QRect icon;
        QPoint cursor;
        QPoint expected;
    };
    const Row rows[] = {
        {"top panel, middle", QRect(1000, 0, 24, 24), {}, QPoint(841, 28)},
        {"top panel, right edge", QRect(1896, 0, 24, 24), {}, QPoint(1580, 28)},
        {"bottom panel", QRect(1000, 1056, 24, 24), {}, QPoint(841, 572)},
        {"unknown icon, mouse at the top", QRect(), QPoint(10, 5), QPoint(0, 24)},
    };
    for (const Row &row : rows) {
        // A row whose icon sits at the bottom uses an area that ends above that panel. The other
        // rows use the area below the top panel.
        const QRect area = row.icon.top() >= 1000 ? QRect(0, 0, 1920, 1056) : available;
        EXPECT_EQ(popupPositionNearTray(row.icon, row.cursor, popover, area), row.expected) << row.name;
    }
    Q_UNUSED(screen);
}

TEST(PopupPlacement, ReminderPanelSitsAboveTheScreenCentre)
{
    // The result moves with the screen rect. The second screen starts at x 1920 and gives 1920 +
    // 550 = 2470 with the same y, so the position is worked out relative to the rect given.
    EXPECT_EQ(reminderPanelPosition(QRect(0, 0, 1440, 900)), QPoint(550, 328));
    EXPECT_EQ(reminderPanelPosition(QRect(1920, 0, 1440, 900)), QPoint(2470, 328));
}

// The first list is tried before the second, and each entry matches by its language part, so
// "en-GB" gives "en". With an empty first list, "de-DE" finds no translation and "en-US" is taken.
// When nothing matches, even with no translations available, the result is "sk".
TEST(Translation, ChoosesTheFirstPreferredLanguageWithTranslations)
{
    const QStringList available = {"en", "sk"};
    EXPECT_EQ(chooseInterfaceLanguage({"en-GB"}, {"sk_SK"}, available), QStringLiteral("en"));
    EXPECT_EQ(chooseInterfaceLanguage({}, {"de-DE", "en-US"}, available), QStringLiteral("en"));
    EXPECT_EQ(chooseInterfaceLanguage({"de"}, {"C"}, available), QStringLiteral("sk"));
    EXPECT_EQ(chooseInterfaceLanguage({"sk"}, {"en"}, {}), QStringLiteral("sk"));
}

// The result follows a fixed order of codes, not the order the apps are listed in: in the first
// row the second app's code comes first. An app matches by bundle id even with an empty name, or
// by name when the id is empty. A name that only starts like a known one matches nothing. Two
// different ids of one app yield a single code, and apps that are not regular are left out.
TEST(RunningCreativeApps, CodesInOrderWithoutRepeatsOnlyForRegularApps)
{
    const auto app = [](const char *id, const char *name, bool regular = true) {
        RunningApplication a;
        a.bundleId = QString::fromLatin1(id);
        a.name = QString::fromLatin1(name);
        a.regular = regular;
        return a;
    };
    struct Row {
        const char *name;
        QList<RunningApplication> running;
        QStringList expected;
    };
    const Row rows[] = {
        {"FCP first",
         {app("com.adobe.PremierePro.24", "Adobe Premiere Pro"), app("com.apple.FinalCut", "Final Cut Pro")},
         {"FCP", "Pr"}},
        {"two Lightrooms",
         {app("com.adobe.LightroomClassicCC7", ""), app("com.adobe.lightroomCC", "Lightroom")},
         {"Lr"}},
        {"CapCut Pro is not CapCut", {app("com.example.capcut", "CapCut Pro")}, {}},
        {"Logic Pro X", {app("", "Logic Pro X")}, {"Lo"}},
        {"office and browsers", {app("org.libreoffice", "LibreOffice Writer"), app("com.google.Chrome", "Chrome")}, {}},
        {"background figma", {app("com.figma.agent", "Figma Agent", false)}, {}},
        {"blender and canva", {app("org.blenderfoundation.blender", "Blender"), app("", "Canva")}, {"Bnd", "Cvn"}},
        {"fcp not regular", {app("com.apple.FinalCut", "Final Cut Pro", false)}, {}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(runningCreativeApps(row.running), row.expected) << row.name;
}

TEST(RunningCreativeApps, BadgeTextAndColours)
{
    // badgeText can change a code's letters, so "Cvn" is drawn as "Cnv".
    EXPECT_EQ(badgeText(QStringLiteral("Cvn")), QStringLiteral("Cnv"));
    EXPECT_EQ(badgeText(QStringLiteral("Pr")), QStringLiteral("Pr"));
    EXPECT_EQ(appBadgeColor(QStringLiteral("Cap")), QColor::fromRgbF(0.08f, 0.08f, 0.08f));
    // Codes without a colour of their own share the gray that "Doc" gets, which differs from a
    // coloured code such as "Pr".
    EXPECT_EQ(appBadgeColor(QStringLiteral("Xyz")), appBadgeColor(QStringLiteral("Doc"))); // gray
    EXPECT_NE(appBadgeColor(QStringLiteral("Xyz")), appBadgeColor(QStringLiteral("Pr")));
}

TEST(PermissionBanner, ShowsOnlyWhileNeitherRouteIsOpenAndNotClosed)
{
    // The banner shows only when all three flags are false: the two access routes, and whether it
    // was closed.
    EXPECT_TRUE(permissionBannerVisible(false, false, false));
    EXPECT_FALSE(permissionBannerVisible(true, false, false));
    EXPECT_FALSE(permissionBannerVisible(false, true, false));
    EXPECT_FALSE(permissionBannerVisible(false, false, true));
}

// The reason set on the fake window system reaches both the banner body and the onboarding step.
// Without a reason, each falls back to a general hint. A closed banner yields nullopt while the
// step text stays. Either route being open counts as granted, which empties the hint.
TEST(WindowAccessNotice, BannerAndOnboardingGiveTheWindowSystemsReason)
{
    const QString wayland = QStringLiteral("Relácia Wayland nedovoľuje čítať okná iných aplikácií.");
    const QString bannerHeadline = QStringLiteral("Sledovanie okien nie je dostupné");
    const QString bannerGeneral = QStringLiteral("Prihlás sa do relácie X11 alebo XWayland");
    const QString stepGeneral = QStringLiteral("Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.");
    struct Row {
        const char *name;
        bool trusted, listReadable, dismissed;
        QString problem;
        std::optional<PermissionBannerText> banner;
        AccessStepText step;
    };
    const Row rows[] = {
        {"reason given", false, false, false, wayland, PermissionBannerText{bannerHeadline, wayland},
         {false, QStringLiteral("Prístup neudelený"), wayland}},
        {"no reason given", false, false, false, QString(), PermissionBannerText{bannerHeadline, bannerGeneral},
         {false, QStringLiteral("Prístup neudelený"), stepGeneral}},
        {"banner closed", false, false, true, wayland, std::nullopt,
         {false, QStringLiteral("Prístup neudelený"), wayland}},
        {"window list readable", false, true, false, wayland, std::nullopt,
         {true, QStringLiteral("Prístup udelený ✓"), QString()}},
        {"trusted", true, false, false, wayland, std::nullopt, {true, QStringLiteral("Prístup udelený ✓"), QString()}},
    };
    for (const Row &row : rows) {
        FakeWindowSystem windows;
        windows.setAccessibilityTrusted(row.trusted);
        windows.setWindowListReadable(row.listReadable);
        windows.setAccessProblem(row.problem);
        const WindowAccess access = readWindowAccess(windows);
        // The reason is kept only while access is not granted. With access granted, problem is
        // empty even though the fake holds a reason.
        EXPECT_EQ(access.problem.isEmpty(), access.granted() || row.problem.isEmpty())
            << row.name << ": the reason is read only while access is missing";
        EXPECT_EQ(permissionBanner(row.dismissed, access), row.banner) << row.name;
        EXPECT_EQ(accessStepText(access), row.step) << row.name;
    }
}

TEST(TrayMessage, NamesTheActionAClickRuns)
{
    const UserNotification reminder{QStringLiteral("untitled-Untitled-1-1.0"), QStringLiteral("(Untitled-1)"),
                                    QStringLiteral("Pomenuj a ulož si projekt"), QStringLiteral("MORVANE_UNTITLED"),
                                    true};
    // The notification's second field becomes the title and its third the body. An action label is
    // added on a new line with a click hint.
    EXPECT_EQ(trayMessage(reminder, QString()),
              (TrayMessage{QStringLiteral("(Untitled-1)"), QStringLiteral("Pomenuj a ulož si projekt")}));
    EXPECT_EQ(trayMessage(reminder, QStringLiteral("Vypnúť upozornenia")),
              (TrayMessage{QStringLiteral("(Untitled-1)"),
                           QStringLiteral("Pomenuj a ulož si projekt\nVypnúť upozornenia (klikni sem)")}));
    UserNotification bare = reminder;
    bare.body.clear();
    // With an empty body, the action line stands alone, with no leading newline.
    EXPECT_EQ(trayMessage(bare, QStringLiteral("Vypnúť upozornenia")).body,
              QStringLiteral("Vypnúť upozornenia (klikni sem)"));
}
