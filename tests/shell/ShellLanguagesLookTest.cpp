// The onboarding steps, the popover and the main window in German (long words) and Japanese (CJK line heights):
// pictures in <build>/test-artifacts/languages/, and no text that does not fit where it is shown.
#include "ShellFixture.h"

#include "shell/MainWindow.h"
#include "shell/MenuBarPopover.h"
#include "shell/OnboardingWindow.h"
#include "support/InterfaceLanguage.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

using namespace tolm;

namespace {

// Each test runs once per interface language code, over a shell whose fake clock starts at 8:30 on
// 12 May 2026.
class ShellLanguagesLook : public test::ShellFixture, public testing::WithParamInterface<const char *> {
protected:
    ShellLanguagesLook() : ShellFixture(QDateTime(QDate(2026, 5, 12), QTime(8, 30))) {}

    // Pending events are processed first so the grab shows the laid-out widget; the picture is
    // saved as `<name>-<code>.png`, and the test fails if saving fails or if test::clippedTexts
    // reports any text for the widget.
    void keepPicture(QWidget *widget, const QString &name)
    {
        QCoreApplication::processEvents();
        const QString path = test::artifactsDir(QStringLiteral("languages")) + u'/' + name + u'-' +
                             QLatin1String(GetParam()) + QStringLiteral(".png");
        EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
        EXPECT_EQ(test::clippedTexts(widget), QStringList()) << name.toStdString();
    }
};

} // namespace

TEST_P(ShellLanguagesLook, ThePopoverAndTheMainWindow)
{
    test::ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    // With onboarding marked complete and accessibility trusted, the launch comes up in its
    // tracking state rather than in onboarding.
    settings.onboardingComplete.set(true);
    platform.windows.setAccessibilityTrusted(true);
    launch();
    // Two documents are brought to the front in turn, 1.5 s and then 3.905 s, so the popover and
    // window have time entries to show in the language.
    frontPhotoshop(QStringLiteral("Logo Kaviaren.psd @ 50% (RGB/8)"));
    work(1500);
    frontPhotoshop(QStringLiteral("Plagat Jazz.psd @ 66,7% (RGB/8)"));
    work(3905);
    QCoreApplication::processEvents();

    delegate->togglePopover();
    MenuBarPopover *popover = delegate->popover();
    ASSERT_TRUE(popover->isVisible());
    keepPicture(popover, QStringLiteral("popover"));

    delegate->openMainWindow();
    // The scheduler is advanced and the opacity forced to 1 so the picture shows the window fully
    // drawn, not part way through appearing.
    platform.scheduler.advance(0.2);
    MainWindow *window = delegate->mainWindow();
    ASSERT_TRUE(window);
    window->setWindowOpacity(1.0);
    keepPicture(window, QStringLiteral("main-window"));
}

TEST_P(ShellLanguagesLook, TheOnboardingSteps)
{
    test::ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    launch();
    OnboardingWindow *onboarding = delegate->onboardingWindow();
    ASSERT_TRUE(onboarding);
    // Steps 1 to 3 are each pictured; Next is clicked only between steps, so the third step is
    // left as it is.
    for (int step = 1; step <= 3; ++step) {
        keepPicture(onboarding, QStringLiteral("onboarding-%1").arg(step));
        if (step < 3)
            QTest::mouseClick(onboarding->nextButton(), Qt::LeftButton);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellLanguagesLook, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
