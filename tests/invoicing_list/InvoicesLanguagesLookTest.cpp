// The Faktúry tab in German (long words), Japanese (CJK line heights) and Slovak: the list of every
// kind of document with a proforma's detail, then the tax document issued from it. Pictures in
// <build>/test-artifacts/languages/, and no text that does not fit where it is shown. The list's rows
// are painted: the pictures show whether they fit.
#include "invoicing/list/InvoiceDetailView.h"
#include "invoicing/list/InvoicesView.h"
#include "model/UuidText.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "shell/MainWindow.h"
#include "support/FormsFixture.h"
#include "support/InterfaceLanguage.h"
#include "support/TestSupport.h"

#include <QListView>
#include <QTabWidget>
#include <QTest>

using namespace tolm;
using namespace tolm::test;

namespace {

// Parameterised by a language code from the instantiation below; GetParam() names both the
// interface language and the pictures.
class InvoicesLanguagesLook : public FormsFixture, public testing::WithParamInterface<const char *> {
protected:
    // Documents made one after another (the list shows the newest first).
    InvoicePtr stored(InvoiceType type, const QString &number, double amount, const ClientPtr &client,
                      bool paid = false)
    {
        // An hour before each document gives every one a later creation time than the last, so the
        // list shows them in reverse order of these calls.
        clock.advance(3600);
        return addDocument(type, number, {line(QStringLiteral("Strih videa"), 1, amount)}, client, paid);
    }
    QString pictureName(const char *screen) const
    {
        // For example "documents" under the parameter "ja" gives "documents-ja", so each language
        // keeps its own picture.
        return QLatin1String(screen) + u'-' + QLatin1String(GetParam());
    }

    // Built on the fixture's clock; the view's delayed work runs only when the test calls
    // scheduler.advance.
    FakeTaskScheduler scheduler{clock};
    DocumentDialogs dialogs;
};

} // namespace

TEST_P(InvoicesLanguagesLook, TheListADocumentsDetailAndADerivedDocument)
{
    // The translation stays installed until the end of the test; without it the ASSERT stops the
    // test before any picture is taken.
    ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    const ClientPtr cafe = addClient(QStringLiteral("Mária Kováčová"), QStringLiteral("Kaviareň Pod Hradom s.r.o."),
                                     {QStringLiteral("Kaviareň")});
    cafe->setAddress(QStringLiteral("Hradná 12, Bratislava, 811 01"));
    cafe->setIco(QStringLiteral("45678901"));
    const ProjectPtr spot = addProject(QStringLiteral("Reklamný spot"), QStringLiteral("Kaviareň"), 45, {7200});
    stored(InvoiceType::invoice, QStringLiteral("F2025001"), 1250, cafe, true);
    stored(InvoiceType::invoice, QStringLiteral("F2025002"), 480, nullptr);
    stored(InvoiceType::quote, QStringLiteral("CP2025001"), 3200, cafe);
    stored(InvoiceType::creditNote, QStringLiteral("DB2025001"), 120, cafe);
    // One more hour makes the proforma the newest document, so it sits in row 0, the row clicked
    // below.
    clock.advance(3600);
    const InvoicePtr proforma = addDocument(
        InvoiceType::proforma, QStringLiteral("ZF2025001"),
        {heading(QStringLiteral("Video")), line(QStringLiteral("Strih"), 2, 150), line(QStringLiteral("Farby"), 1, 90)},
        cafe);
    ASSERT_EQ(proforma->setLinkedProjectIds({uuidText(spot->id())}), ListWrite::Written);
    proforma->setNotes(QStringLiteral("Ďakujeme za spoluprácu."));
    ASSERT_TRUE(context->save());
    // 40 × 86400 seconds moves the clock forty days on.
    clock.advance(40 * 86400); // the unpaid ones are overdue

    // The lambda captures this fixture, so the factory is reset to nullptr at the end of the test;
    // the screen it builds gets the test's context, scheduler, clock and dialogs.
    MainWindow::setScreenFactory(MainTab::Invoices, [this](QWidget *parent) -> QWidget * {
        return new InvoicesView({*context, settings, scheduler, clock, dialogs}, parent);
    });
    {
        // The window lives in its own block so it is destroyed before the factory is reset.
        MainWindow window(settings);
        auto *screen = qobject_cast<InvoicesView *>(showTabAtMinimumSize(window, MainTab::Invoices));
        ASSERT_TRUE(screen);
        // Events are processed first so the list has laid out its rows and visualRect gives the
        // real place of row 0.
        QCoreApplication::processEvents();
        const QRect first = screen->list()->visualRect(screen->list()->model()->index(0, 0));
        QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, {}, first.center());
        ASSERT_TRUE(screen->detail());
        ASSERT_EQ(screen->detail()->document(), proforma);
        // keepLanguagePicture returns the texts that do not fit; an empty list is a pass.
        EXPECT_EQ(keepLanguagePicture(&window, pictureName("documents")), QStringList());

        screen->detail()->issueTaxDocument();
        // 0.3 seconds of scheduler time lets the view's delayed step show the new tax document,
        // which is not shown at once.
        scheduler.advance(0.3);
        ASSERT_TRUE(screen->detail());
        ASSERT_NE(screen->detail()->document(), proforma);
        EXPECT_EQ(keepLanguagePicture(&window, pictureName("documents-tax-document")), QStringList());
    }
    MainWindow::setScreenFactory(MainTab::Invoices, nullptr);
}

// Each instance is named after its language code.
INSTANTIATE_TEST_SUITE_P(Languages, InvoicesLanguagesLook, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
