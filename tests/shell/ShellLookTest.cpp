// Drives the shell's screens through a working day and leaves pictures of them in
// <build>/test-artifacts/shell/ for a look by eye.
#include "ShellFixture.h"

#include "model/Invoice.h"
#include "model/InvoiceLineItem.h"
#include "shell/AppDelegate.h"
#include "shell/GoalBar.h"
#include "shell/GoalBarModel.h"
#include "shell/MainWindow.h"
#include "shell/MenuBarPopover.h"
#include "shell/OnboardingWindow.h"
#include "shell/QuickNoteSheet.h"
#include "shell/StatusIconPainter.h"
#include "ui/SymbolIcon.h"
#include "shell/UntitledReminderPanel.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tolm;

namespace {
// Builds an unsaved document of the given type in EUR, issued at 09:00 on the given day, with one
// line item of quantity 1 priced at net. Its net total is therefore net, which the goal check at
// the end of the working day adds up.
std::shared_ptr<Invoice> invoice(const char *type, QDate issued, double net, const Clock &clock)
{
    Invoice::Fields fields;
    fields.typeRaw = QString::fromLatin1(type);
    fields.issueDate = issued.startOfDay().addSecs(9 * 3600);
    fields.currency = QStringLiteral("EUR");
    auto document = Invoice::create(fields, clock);
    (void)document->setLineItems(
        {InvoiceLineItem{QUuid::createUuid(), QStringLiteral("Strih"), 1, QStringLiteral("ks"), net, false, {}}});
    return document;
}

// Grabs the widget's current rendering and writes it as a PNG into the shell artifacts folder. If
// the grab fails, only this helper stops, not the calling test, because a fatal gtest assertion
// returns from the function it sits in.
void save(QWidget *widget, const QString &name)
{
    const QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    EXPECT_TRUE(image.save(test::artifactsDir(QStringLiteral("shell")) + QLatin1Char('/') + name))
        << name.toStdString();
}
} // namespace

// Whether a label the user can see in the window holds the text.
bool showsText(QWidget *window, const QString &text)
{
    // isVisibleTo judges visibility relative to window. A label counts even before window itself
    // is shown, but labels on hidden pages or panels do not. The match is on a substring, so a
    // leading part of a long message is enough.
    const auto labels = window->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) {
        return label->isVisibleTo(window) && label->text().contains(text);
    });
}

class ShellLookTest : public test::ShellFixture {
protected:
    // The fixture's fake clock starts at 08:30, so everything the working day records begins in
    // the morning.
    ShellLookTest() : ShellFixture(QDateTime(QDate(2026, 5, 12), QTime(8, 30))) {}
};

TEST_F(ShellLookTest, AWorkingDay)
{
    // With onboarding marked done and window access granted, launch() goes straight to tracking,
    // and no onboarding window gets in front of the popover.
    settings.onboardingComplete.set(true);
    platform.windows.setAccessibilityTrusted(true);
    launch();
    // Three documents come to the front in turn, each followed by a work() span, so the popover
    // has tracked time and several entries to draw.
    frontPhotoshop(QStringLiteral("Logo Kaviaren.psd @ 50% (RGB/8)"));
    work(1500);
    frontPhotoshop(QStringLiteral("Vizitky.psd @ 100% (CMYK/8)"));
    work(700);
    frontPhotoshop(QStringLiteral("Plagat Jazz.psd @ 66,7% (RGB/8)"));
    work(3905);
    // Lets queued updates from the last work span reach the widgets before the popover is opened.
    QCoreApplication::processEvents();

    delegate->togglePopover();
    MenuBarPopover *popover = delegate->popover();
    ASSERT_TRUE(popover->isVisible());
    QCoreApplication::processEvents();
    save(popover, QStringLiteral("popover-tracking.png"));

    // The session is kept before the front app changes. After that app is ended, the session is
    // handed back as the pending quick-note session, and this is what makes the popover open its
    // quick-note sheet.
    const SessionPtr last = manager().currentSession();
    frontFinder();
    platform.workspace.terminate(test::kPhotoshop);
    work(4);
    manager().setPendingQuickNoteSession(last);
    QCoreApplication::processEvents();
    ASSERT_TRUE(popover->quickNoteSheet());
    save(popover, QStringLiteral("popover-quick-note.png"));
    QTest::mouseClick(popover->quickNoteSheet()->skipButton(), Qt::LeftButton);
    // Skipping removes the sheet through deleteLater. Flushing deferred deletes removes it now, so
    // the idle picture shows the popover without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(); // rows added to a shown list show on the next turn
    save(popover, QStringLiteral("popover-idle.png"));

    // A goal of 50 000, two invoices and one quote give the goal bar a known share to show.
    settings.showGoalBar.set(true);
    settings.annualGoalTarget.set(50000);
    for (const auto &doc : {invoice("invoice", QDate(2026, 2, 3), 8400, platform.clock),
                            invoice("invoice", QDate(2026, 4, 20), 4120.5, platform.clock),
                            invoice("quote", QDate(2026, 5, 2), 9000, platform.clock)})
        context->insert(doc);
    ASSERT_TRUE(context->save());
    delegate->openMainWindow();
    // The main window opens through the fake scheduler, so the scheduler is advanced before the
    // window is asked for.
    platform.scheduler.advance(0.2);
    MainWindow *window = delegate->mainWindow();
    ASSERT_TRUE(window);
    // Forced to full opacity, so the picture does not depend on how far any fade-in has come.
    window->setWindowOpacity(1.0);
    QTest::qWait(700); // the bar glides to its width
    EXPECT_TRUE(window->goalBar()->isVisible());
    // 12 520.50 / 50 000 = 0.2504, which the bar shows as 25%.
    EXPECT_EQ(window->goalBar()->percentText(), QStringLiteral("25%")); // 12 520.50 of 50 000, the quote left out
    save(window, QStringLiteral("main-window.png"));
}

TEST_F(ShellLookTest, OnboardingReminderAndIcons)
{
    // Onboarding is not marked complete here, so launch() opens the onboarding window.
    launch();
    OnboardingWindow *onboarding = delegate->onboardingWindow();
    ASSERT_TRUE(onboarding);
    save(onboarding, QStringLiteral("onboarding-1.png"));
    // Two clicks reach the third step, where the rate field holds the typed 35 when the last
    // picture is taken.
    QTest::mouseClick(onboarding->nextButton(), Qt::LeftButton);
    save(onboarding, QStringLiteral("onboarding-2.png"));
    QTest::mouseClick(onboarding->nextButton(), Qt::LeftButton);
    QTest::keyClicks(onboarding->rateField(), QStringLiteral("35"));
    save(onboarding, QStringLiteral("onboarding-3.png"));

    UntitledReminderPanel panel;
    // The third value is the auto-dismiss interval. At 60 s it keeps the panel up while it is
    // grabbed.
    panel.setTimings(0, 0, 60000);
    panel.show(QStringLiteral("Untitled-1"), {});
    QCoreApplication::processEvents();
    save(&panel, QStringLiteral("reminder-panel.png"));

    const QString dir = test::artifactsDir(QStringLiteral("shell"));
    // paintStatusIcon returns an image, which is saved directly. The three images are idle without
    // text, tracking with minutes, and tracking with hours.
    EXPECT_TRUE(paintStatusIcon(false, QString(), 64).save(dir + QStringLiteral("/tray-idle.png")));
    EXPECT_TRUE(paintStatusIcon(true, QStringLiteral("12:05"), 64).save(dir + QStringLiteral("/tray-tracking.png")));
    EXPECT_TRUE(paintStatusIcon(true, QStringLiteral("1:05:33"), 64).save(dir + QStringLiteral("/tray-hours.png")));
}

TEST_F(ShellLookTest, WithoutWindowAccess)
{
    // Both ways of reading other windows are closed and a reason is given. The onboarding window
    // and the popover must then both show that reason text.
    platform.windows.setAccessibilityTrusted(false);
    platform.windows.setWindowListReadable(false);
    platform.windows.setAccessProblem(
        QStringLiteral("Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie "
                       "nefunguje. Prihlás sa do relácie X11 (Xorg)."));
    launch();
    ASSERT_TRUE(delegate->onboardingWindow());
    save(delegate->onboardingWindow(), QStringLiteral("onboarding-no-access.png"));
    EXPECT_TRUE(showsText(delegate->onboardingWindow(), QStringLiteral("Relácia Wayland nedovoľuje")));
    delegate->togglePopover();
    QCoreApplication::processEvents();
    save(delegate->popover(), QStringLiteral("popover-no-access.png"));
    EXPECT_TRUE(showsText(delegate->popover(), QStringLiteral("Sledovanie okien nie je dostupné")));
    EXPECT_TRUE(showsText(delegate->popover(), QStringLiteral("Relácia Wayland nedovoľuje")));
}

TEST(SymbolPixmaps, DrawAtTheirSizeOnScaledScreens)
{
    // Registers the shell's resources so the ":/shell/icons/..." path can be read.
    initShellResources();
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QPixmap pixmap = symbolPixmap(QStringLiteral(":/shell/icons/timer.svg"), Qt::red, 20, ratio);
        // For ratios 1, 1.5 and 2 the pixmap is 20, 30 and 40 pixels wide. Its
        // deviceIndependentSize stays 20 x 20, so the pixmap carries the ratio as its device pixel
        // ratio.
        ASSERT_FALSE(pixmap.isNull()) << ratio;
        // As many pixels as the ratio asks for, filling 20 logical pixels, not more.
        EXPECT_EQ(pixmap.size(), QSize(qRound(20 * ratio), qRound(20 * ratio))) << ratio;
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(20, 20)) << ratio;
    }
}
