/*
 * Shows the checker's offers, progress and alerts in an UpdateWindow. The tests drive it with real
 * mouse clicks on the open message box and save screenshots of it under the artifacts folder.
 */
#include "UpdateFixture.h"

#include "support/TestSupport.h"
#include "updates/UpdateWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace tolm::test {
namespace {

class UpdateWindowTest : public UpdateFixture {
protected:
    QStringList buttonTexts(QMessageBox *box) const
    {
        // The texts are sorted so that a comparison does not depend on the order of the buttons.
        QStringList texts;
        for (QAbstractButton *button : box->buttons())
            texts << button->text();
        texts.sort();
        return texts;
    }
    QAbstractButton *button(QMessageBox *box, const QString &text) const
    {
        // Returns the first button whose text matches exactly, or nullptr if none does.
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
};

TEST_F(UpdateWindowTest, TheOfferShowsTheReleaseAndSkippingIsRemembered)
{
    serveFeed(release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString()));
    UpdateWindow window(checker());
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return window.openMessage() != nullptr; }));
    QMessageBox *box = window.openMessage();
    EXPECT_EQ(box->text(), QStringLiteral("Dostupná nová verzia FENNRO Tolm 1.1.0"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("Rýchlejšie faktúry."));
    EXPECT_EQ(buttonTexts(box), (QStringList{QStringLiteral("Aktualizovať teraz"), QStringLiteral("Neskôr"),
                                             QStringLiteral("Preskočiť túto verziu")}));
    box->adjustSize();
    // Adjusts the size before grabbing, so the screenshot shows the whole box.
    box->grab().save(artifactsDir(QStringLiteral("updates")) + QStringLiteral("/offer.png"));

    // Clicking Skip closes the box, records 1.1.0 under the skip key and leaves the checker Idle.
    QTest::mouseClick(button(box, QStringLiteral("Preskočiť túto verziu")), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return window.openMessage() == nullptr; }));
    EXPECT_EQ(m_preferences.textValue(QString::fromLatin1(UpdateChecker::kSkipVersionKey), QString()),
              QStringLiteral("1.1.0"));
    EXPECT_EQ(checker().state(), UpdateChecker::State::Idle);
}

TEST_F(UpdateWindowTest, TheDownloadWindowShowsProgressAndCancelsSilently)
{
    serveFeed(release(m_peer.url(QStringLiteral("slow/big.zip")), QStringLiteral("AAAA")));
    UpdateWindow window(checker());
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return window.openMessage() != nullptr; }));
    QTest::mouseClick(button(window.openMessage(), QStringLiteral("Aktualizovať teraz")), Qt::LeftButton);
    // Waits until the window is visible and some progress has arrived.
    ASSERT_TRUE(waitFor([&] { return window.isVisible() && window.progressBar()->value() > 0; }));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Aktualizácia FENNRO Tolm 1.1.0"));
    EXPECT_TRUE(window.statusLabel()->text().startsWith(QStringLiteral("Sťahujem… ")))
        << window.statusLabel()->text().toStdString();
    EXPECT_TRUE(window.statusLabel()->text().endsWith(QStringLiteral(" %)")));
    EXPECT_EQ(window.cancelButton()->text(), QStringLiteral("Zrušiť"));
    window.grab().save(artifactsDir(QStringLiteral("updates")) + QStringLiteral("/download.png"));

    QTest::mouseClick(window.cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return checker().state() == UpdateChecker::State::Idle; }));
    EXPECT_FALSE(window.isVisible());
    // Gives a late alert time to appear, which it must not.
    QTest::qWait(100);
    EXPECT_EQ(window.openMessage(), nullptr); // no alert after a cancel
}

TEST_F(UpdateWindowTest, AlertsComeOneAfterTheOther)
{
    UpdateWindow window(checker());
    // Both alerts are emitted at once. The first is shown straight away, without waiting, and the
    // second waits until the first is dismissed.
    emit checker().infoAlert(QStringLiteral("Chyba"), QStringLiteral("prvá"));
    emit checker().infoAlert(QStringLiteral("Chyba pri inštalácii"), QStringLiteral("druhá"));
    ASSERT_NE(window.openMessage(), nullptr);
    EXPECT_EQ(window.openMessage()->text(), QStringLiteral("Chyba"));
    EXPECT_EQ(window.openMessage()->informativeText(), QStringLiteral("prvá"));
    QTest::mouseClick(window.openMessage()->buttons().first(), Qt::LeftButton);
    ASSERT_TRUE(waitFor(
        [&] { return window.openMessage() && window.openMessage()->informativeText() == QStringLiteral("druhá"); }));
}

} // namespace
} // namespace tolm::test
