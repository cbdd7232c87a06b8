// Drives the "Faktúry" tab as a user would: filtering, searching, selecting, deleting with the
// confirmation, the navigation request of another screen, and the detail's actions (mark paid,
// derived documents that the list then shows). Pictures of the list and a detail are left in
// <build>/test-artifacts/documents/.
#include "invoicing/list/InvoicesView.h"
#include "ui/ContentUnavailableView.h"
#include "invoicing/list/DocumentItemsWidget.h"
#include "invoicing/list/DocumentStatusBadge.h"
#include "invoicing/list/DocumentListModel.h"
#include "invoicing/list/InvoiceDetailView.h"
#include "invoicing/list/PaymentDateDialog.h"
#include "invoicing/list/SummaryCard.h"
#include "model/UuidText.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "ui/SegmentedControlWidget.h"
#include "support/CapitalMarks.h"
#include "support/FormsFixture.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace tolm::test {
namespace {

// Every test here runs under the Slovak default locale, which gives the texts compared below their
// form, such as "€156,00" and "3 doklady"; the destructor puts the earlier default back so other
// tests are not affected.
class InvoicesScreen : public FormsFixture {
protected:
    InvoicesScreen() : m_previousLocale(QLocale()) { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    ~InvoicesScreen() override { QLocale::setDefault(m_previousLocale); }

    // The view is sized and shown so isVisible and visualRect give real answers, and events are
    // processed so it has laid itself out; a second call replaces, and so destroys, the earlier
    // view.
    InvoicesView *makeView()
    {
        m_view = std::make_unique<InvoicesView>(
            InvoicesView::Services{*context, settings, scheduler, clock, dialogs});
        m_view->resize(1180, 760);
        m_view->show();
        QCoreApplication::processEvents();
        return m_view.get();
    }
    // Lets the store's change signal arrive.
    static void settle()
    {
        // The second pass handles events posted while the first one ran.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QStringList shownNumbers() const
    {
        // Column 0's display text of each row, top to bottom; the tests compare it with document
        // numbers.
        QStringList numbers;
        const QAbstractItemModel *model = m_view->list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            numbers.append(model->index(row, 0).data().toString());
        return numbers;
    }
    void clickRow(int row)
    {
        // The click lands at the centre of the row inside the viewport, so selection goes through
        // the list's own mouse handling as a user's click would.
        const QRect rect = m_view->list()->visualRect(m_view->list()->model()->index(row, 0));
        QTest::mouseClick(m_view->list()->viewport(), Qt::LeftButton, {}, rect.center());
        QCoreApplication::processEvents();
    }
    static QAbstractButton *button(QMessageBox *box, const QString &text)
    {
        // Matched by the shown text; nullptr when no button shows that text.
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
    static QString picturePath(const QString &name)
    {
        const qreal ratio = qApp->devicePixelRatio();
        const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
        return artifactsDir(QStringLiteral("documents")) + u'/' + name + suffix + QStringLiteral(".png");
    }
    // Documents created one after another (the list shows the newest first).
    InvoicePtr stored(InvoiceType type, const QString &number, const QList<InvoiceLineItem> &lines,
                      const QString &buyer = QStringLiteral("Ján Kupec"))
    {
        // A minute between documents gives each a later time than the one before.
        clock.advance(60);
        InvoicePtr d = addDocument(type, number, lines);
        d->setBuyerName(buyer);
        // EXPECT rather than ASSERT because the helper returns a value, and gtest's ASSERT macros
        // can only be used in functions returning void.
        EXPECT_TRUE(context->save());
        return d;
    }

    // Created over the same clock; the view's delayed work runs only when a test advances it.
    FakeTaskScheduler scheduler{clock};
    DocumentDialogs dialogs;
    std::unique_ptr<InvoicesView> m_view;

private:
    // The default locale captured at construction, before the Slovak one is set.
    QLocale m_previousLocale;
};

TEST_F(InvoicesScreen, WithoutDocumentsTheListAndTheDetailSayWhatToDo)
{
    InvoicesView *view = makeView();
    EXPECT_TRUE(view->emptyList()->isVisible());
    EXPECT_EQ(view->emptyList()->titleLabel()->text(), QStringLiteral("Žiadne doklady"));
    EXPECT_EQ(view->emptyList()->descriptionLabel()->text(), QStringLiteral("Vytvor nový cez +"));
    // Both summary cards are hidden rather than showing zero counts.
    EXPECT_FALSE(view->unpaidCard()->isVisible());
    EXPECT_FALSE(view->invoicedCard()->isVisible());
    EXPECT_TRUE(view->noSelection()->isVisible());
    EXPECT_EQ(view->noSelection()->titleLabel()->text(), QStringLiteral("Vyber doklad"));
    EXPECT_EQ(view->newButton()->toolTip(), QStringLiteral("Nový doklad"));
    EXPECT_EQ(view->exportButton()->toolTip(), QStringLiteral("Exportovať doklady ako PDF"));
    EXPECT_EQ(view->settingsButton()->toolTip(), QStringLiteral("Nastavenia faktúr"));
}

TEST_F(InvoicesScreen, TheDetailsCaptionsKeepTheMarksOfTheirCapitals)
{
    const InvoicePtr document =
        addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Strih"), 1, 100)});
    document->setBuyerICO(QStringLiteral("45678901"));
    document->setBuyerDIC(QStringLiteral("2023456789"));
    document->setBuyerICDPH(QStringLiteral("SK2023456789"));
    ASSERT_TRUE(context->save());
    makeView();
    clickRow(0);
    ASSERT_TRUE(m_view->detail());
    // Each caption holds an accented capital, Á or Č; drawsCapitalMarks checks that its label
    // still draws the mark.
    for (const char *caption : {"DÁTUMY A PLATBA", "IČO:", "DIČ:", "IČ DPH:"}) {
        QLabel *label = labelShowing(m_view->detail(), QString::fromUtf8(caption));
        ASSERT_TRUE(label) << caption;
        EXPECT_TRUE(drawsCapitalMarks(label)) << caption;
    }
}

// Addresses stored with an empty street or city in its place show their filled parts only.
TEST_F(InvoicesScreen, TheDetailShowsAnAddressWithoutItsEmptyPlaces)
{
    const InvoicePtr document =
        addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Strih"), 1, 100)});
    // Between the two commas the seller's address has an empty part, and the buyer's address
    // starts with one.
    document->setSellerAddress(QStringLiteral("Šancová 42, , 831 04"));
    document->setBuyerAddress(QStringLiteral(", Bratislava, 811 01"));
    ASSERT_TRUE(context->save());
    makeView();
    clickRow(0);
    ASSERT_TRUE(m_view->detail());
    EXPECT_TRUE(labelShowing(m_view->detail(), QStringLiteral("Šancová 42, 831 04")));
    EXPECT_TRUE(labelShowing(m_view->detail(), QStringLiteral("Bratislava, 811 01")));
    // Every label of the detail is checked, so a stray separator in any other field shows up too.
    for (const QLabel *label : m_view->detail()->findChildren<QLabel *>()) {
        EXPECT_FALSE(label->text().startsWith(u',')) << label->text().toStdString();
        EXPECT_FALSE(label->text().contains(QStringLiteral(", ,"))) << label->text().toStdString();
    }
}

TEST_F(InvoicesScreen, FilterSearchSelectAndDeleteAfterAsking)
{
    // Created a minute apart in this order, so the list shows DB, CP, ZF, F from the top.
    stored(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Strih spotu"), 1, 100)});
    const InvoicePtr proforma =
        stored(InvoiceType::proforma, QStringLiteral("ZF2025001"), {line(QStringLiteral("Záloha"), 1, 50)});
    proforma->setBuyerCompany(QStringLiteral("Bergmann & Söhne GmbH"));
    ASSERT_TRUE(context->save());
    stored(InvoiceType::quote, QStringLiteral("CP2025001"), {line(QStringLiteral("Návrh"), 1, 999)},
           QStringLiteral("Mária Nová"));
    stored(InvoiceType::creditNote, QStringLiteral("DB2025001"), {line(QStringLiteral("Strih spotu"), 1, -20)});
    InvoicesView *view = makeView();
    EXPECT_EQ(shownNumbers(), (QStringList{"DB2025001", "CP2025001", "ZF2025001", "F2025001"}));
    EXPECT_FALSE(view->emptyList()->isVisible());
    EXPECT_TRUE(view->unpaidCard()->isVisible());
    // Quotes are left out of the unpaid card: F, ZF and DB make three, and (100 + 50 − 20) × 1.2 =
    // 156, the same factor that turns the quote's 999 into the searchable 1 198,80.
    EXPECT_EQ(view->unpaidCard()->countLabel()->text(), QStringLiteral("3 doklady"));
    EXPECT_EQ(view->unpaidCard()->grossLabel()->text(), QStringLiteral("€156,00"));
    // The proforma awaits its deposit but invoices nothing yet.
    EXPECT_EQ(view->invoicedCard()->countLabel()->text(), QStringLiteral("2 doklady"));

    // Segment 1 shows the invoice with the credit note and segment 3 the quote; segment 0 brings
    // back all four.
    view->typePicker()->segment(1)->click();
    EXPECT_EQ(shownNumbers(), (QStringList{"DB2025001", "F2025001"}));
    view->typePicker()->segment(3)->click();
    EXPECT_EQ(shownNumbers(), (QStringList{"CP2025001"}));
    EXPECT_FALSE(view->unpaidCard()->isVisible()) << "quotes never count";
    EXPECT_FALSE(view->invoicedCard()->isVisible());
    view->typePicker()->segment(0)->click();

    // Matching ignores case: "strih" finds both documents with the line "Strih spotu".
    QTest::keyClicks(view->searchField(), "strih");
    EXPECT_EQ(shownNumbers(), (QStringList{"DB2025001", "F2025001"}));
    EXPECT_TRUE(view->clearSearchButton()->isVisible());
    // keyClicks appends, so the field now holds "strihxyz", which matches nothing and brings back
    // the empty-list message.
    QTest::keyClicks(view->searchField(), "xyz");
    EXPECT_TRUE(shownNumbers().isEmpty());
    EXPECT_TRUE(view->emptyList()->isVisible());
    EXPECT_FALSE(view->unpaidCard()->isVisible());
    view->clearSearchButton()->click();
    EXPECT_EQ(shownNumbers().size(), 4);
    EXPECT_FALSE(view->clearSearchButton()->isVisible());

    // The buyer's company and person, and the amounts as the user writes them, find documents too.
    const struct {
        const char *text;
        QStringList expected;
    } searches[] = {
        {"Bergmann", {"ZF2025001"}},
        {"mária", {"CP2025001"}},
        {"1 198,80", {"CP2025001"}},
        {"999", {"CP2025001"}},
        {"120", {"F2025001"}},
        {"€ 60", {"ZF2025001"}},
    };
    for (const auto &search : searches) {
        SCOPED_TRACE(search.text);
        // Cleared first because typing adds to what the field holds.
        view->searchField()->clear();
        typeText(view->searchField(), QString::fromUtf8(search.text));
        EXPECT_EQ(shownNumbers(), search.expected);
    }
    view->clearSearchButton()->click();

    // Selecting a row shows its detail; a filter that hides it keeps the detail.
    clickRow(2);
    ASSERT_TRUE(view->detail());
    EXPECT_EQ(view->detail()->numberLabel()->text(), QStringLiteral("ZF2025001"));
    view->typePicker()->segment(3)->click();
    ASSERT_TRUE(view->detail());
    EXPECT_EQ(view->detail()->numberLabel()->text(), QStringLiteral("ZF2025001"));
    view->typePicker()->segment(0)->click();
    EXPECT_EQ(view->list()->currentIndex().row(), 2) << "the row is selected again";

    // Delete asks; "Zrušiť" keeps the document.
    view->list()->setFocus();
    QTest::keyClick(view->list(), Qt::Key_Delete);
    ASSERT_TRUE(view->message());
    EXPECT_EQ(view->message()->text(), QStringLiteral("Vymazať doklad ZF2025001?"));
    button(view->message(), QStringLiteral("Zrušiť"))->click();
    settle();
    EXPECT_EQ(shownNumbers().size(), 4);

    // Deleting another row keeps the selection.
    view->confirmDeleteRow(0);
    ASSERT_TRUE(view->message());
    button(view->message(), QStringLiteral("Vymazať"))->click();
    settle();
    EXPECT_EQ(shownNumbers(), (QStringList{"CP2025001", "ZF2025001", "F2025001"}));
    ASSERT_TRUE(view->detail());
    EXPECT_EQ(view->detail()->numberLabel()->text(), QStringLiteral("ZF2025001"));

    // Deleting the selected row clears the detail.
    QTest::keyClick(view->list(), Qt::Key_Delete);
    ASSERT_TRUE(view->message());
    button(view->message(), QStringLiteral("Vymazať"))->click();
    settle();
    EXPECT_EQ(shownNumbers(), (QStringList{"CP2025001", "F2025001"}));
    EXPECT_FALSE(view->detail());
    EXPECT_TRUE(view->noSelection()->isVisible());
    // Only F and CP remain in the store as well as in the list.
    EXPECT_EQ(storedDocuments().size(), 2);
}

TEST_F(InvoicesScreen, ANavigationRequestShowsTheDocumentWhateverTheFilter)
{
    stored(InvoiceType::invoice, QStringLiteral("F2025001"), {line("a", 1, 100)});
    const InvoicePtr quote = stored(InvoiceType::quote, QStringLiteral("CP2025001"), {line("b", 1, 100)});
    InvoicesView *view = makeView();
    // The invoice filter and the search "F20" both hide the quote before it is requested.
    view->typePicker()->segment(1)->click();
    QTest::keyClicks(view->searchField(), "F20");

    // Writing the request into settings is all it takes: the view reacts with no event processing
    // in between, then clears the request.
    settings.setInvoiceToNavigate(quote->id());
    EXPECT_EQ(view->typePicker()->currentIndex(), 0);
    EXPECT_EQ(view->searchField()->text(), QStringLiteral("F20")) << "the search stays";
    EXPECT_FALSE(settings.invoiceToNavigate());
    ASSERT_TRUE(view->detail());
    EXPECT_EQ(view->detail()->document(), quote) << "selected, though the search hides its row";

    // A document stored by another screen just before its request is found too.
    const InvoicePtr fresh = stored(InvoiceType::invoice, QStringLiteral("F2025002"), {line("c", 1, 1)});
    // Clearing the search lets row 0 be the new document, the newest one.
    view->searchField()->clear();
    settings.setInvoiceToNavigate(fresh->id());
    ASSERT_TRUE(view->detail());
    EXPECT_EQ(view->detail()->document(), fresh);
    EXPECT_EQ(view->list()->currentIndex().row(), 0);

    // An identifier of no document: the filter goes to "Všetky", the request is cleared, the selection stays.
    view->typePicker()->segment(2)->click();
    settings.setInvoiceToNavigate(QUuid::createUuid());
    EXPECT_EQ(view->typePicker()->currentIndex(), 0);
    EXPECT_FALSE(settings.invoiceToNavigate());
    EXPECT_EQ(view->detail()->document(), fresh);
}

TEST_F(InvoicesScreen, DetailActionsPayAndDeriveDocumentsThatTheListThenShows)
{
    const ProjectPtr project = addProject(QStringLiteral("Spot"), QStringLiteral("Klient"), 40, {3600});
    const InvoicePtr proforma = stored(InvoiceType::proforma, QStringLiteral("ZF2025003"),
                                       {heading(QStringLiteral("Video")), line(QStringLiteral("Strih"), 2, 150)});
    // Linking the project lets the payment below reach it: paying the proforma marks the project
    // paid at the same moment.
    ASSERT_EQ(proforma->setLinkedProjectIds({uuidText(project->id())}), ListWrite::Written);
    proforma->setNotes(QStringLiteral("Ďakujeme za spoluprácu."));
    proforma->setBuyerCompany(QStringLiteral("Kupec s.r.o."));
    proforma->setBuyerAddress(QStringLiteral("Dlhá 5, Košice, 040 01"));
    proforma->setBuyerICO(QStringLiteral("87654321"));
    ASSERT_TRUE(context->save());
    InvoicesView *view = makeView();
    clickRow(0);
    InvoiceDetailView *detail = view->detail();
    ASSERT_TRUE(detail);
    // A proforma fresh from the store: unpaid, with its notes and parties, and no related
    // document.
    EXPECT_EQ(detail->typePill()->look().text, QStringLiteral("Zálohová faktúra"));
    EXPECT_EQ(detail->statusPill()->look().text, QStringLiteral("Neuhradená"));
    EXPECT_TRUE(detail->markPaidButton()->isVisible());
    EXPECT_TRUE(detail->notesBlock()->isVisible());
    EXPECT_FALSE(detail->relatedRow()->isVisible());
    EXPECT_TRUE(detail->partiesBlock()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->grab().save(picturePath(QStringLiteral("documents-list"))));

    // Marking it paid asks the day the money came: today to begin with, never a later day.
    clock.advance(3600);
    detail->markPaidButton()->click();
    PaymentDateDialog *askDay = detail->paymentDateDialog();
    ASSERT_TRUE(askDay);
    EXPECT_EQ(askDay->windowTitle(), QStringLiteral("Dátum úhrady"));
    EXPECT_EQ(askDay->dateField()->date(), QDate(2025, 3, 14));
    EXPECT_EQ(askDay->dateField()->maximumDate(), QDate(2025, 3, 14));
    EXPECT_FALSE(proforma->isPaid()) << "nothing is marked before the day is confirmed";
    // Two days before today, which the maximum allows.
    askDay->dateField()->setDate(QDate(2025, 3, 12));
    askDay->confirmButton()->click();
    settle();
    EXPECT_TRUE(proforma->isPaid());
    ASSERT_TRUE(proforma->paidAt());
    EXPECT_EQ(proforma->paidAt()->toLocalTime().date(), QDate(2025, 3, 12));
    // The linked project takes the payment's exact time.
    EXPECT_TRUE(project->isPaid());
    EXPECT_EQ(project->paidAt(), proforma->paidAt());
    EXPECT_EQ(detail->statusPill()->look().text, QStringLiteral("Uhradená"));
    EXPECT_FALSE(detail->markPaidButton()->isVisible());

    // The day can be corrected from the menu; cancelling the question changes nothing.
    detail->changePaymentDate();
    ASSERT_TRUE(detail->paymentDateDialog());
    EXPECT_EQ(detail->paymentDateDialog()->dateField()->date(), QDate(2025, 3, 12));
    detail->paymentDateDialog()->cancelButton()->click();
    settle();
    EXPECT_EQ(proforma->paidAt()->toLocalTime().date(), QDate(2025, 3, 12));
    detail->changePaymentDate();
    detail->paymentDateDialog()->dateField()->setDate(QDate(2025, 3, 11));
    detail->paymentDateDialog()->confirmButton()->click();
    settle();
    EXPECT_EQ(proforma->paidAt()->toLocalTime().date(), QDate(2025, 3, 11));

    // "Vystaviť daňový doklad": the list switches to "Všetky" at once and shows the new invoice a
    // moment later.
    view->typePicker()->segment(2)->click();
    detail->issueTaxDocument();
    settle();
    EXPECT_EQ(view->typePicker()->currentIndex(), 0);
    scheduler.advance(0.3);
    settle();
    ASSERT_TRUE(view->detail());
    const InvoicePtr tax = view->detail()->document();
    // The first number of the invoice series, apart from the proforma's ZF series.
    EXPECT_EQ(tax->number(), QStringLiteral("F2025001"));
    EXPECT_TRUE(tax->isPaid());
    EXPECT_EQ(tax->paidAt(), proforma->paidAt()) << "the tax document is paid on the day the payment came";
    // The delivery date is the payment day chosen above, not the day the document was issued.
    EXPECT_EQ(tax->deliveryDate().toLocalTime().date(), QDate(2025, 3, 11));
    EXPECT_EQ(view->detail()->relatedLabel()->text(), QStringLiteral("Vo vzťahu k: ZF2025003"));
    EXPECT_TRUE(view->detail()->relatedRow()->isVisible());
    // The new document is the newest, so it is row 0 and selected.
    EXPECT_EQ(view->list()->currentIndex().row(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->grab().save(picturePath(QStringLiteral("documents-tax-document"))));

    // Its menu offers no tax document, and a credit note from it is numbered in its own series.
    QStringList menu;
    // The signal is emitted by hand so the menu gets its actions as when it opens; separators are
    // skipped.
    view->detail()->actionsMenu()->aboutToShow();
    for (QAction *action : view->detail()->actionsMenu()->actions()) {
        if (!action->isSeparator())
            menu.append(action->text());
    }
    // No "Vystaviť daňový doklad" for a tax document, and "Označiť ako neuhradenú" because it is
    // paid.
    EXPECT_EQ(menu, (QStringList{"Vystaviť dobropis", "Duplikovať doklad", "Zmeniť dátum úhrady",
                                 "Označiť ako neuhradenú"}));
    view->detail()->issueCreditNote();
    scheduler.advance(0.3);
    settle();
    // Numbered first in the credit-note series.
    EXPECT_EQ(view->detail()->document()->number(), QStringLiteral("DB2025001"));
    // The proforma, the tax document and the credit note.
    EXPECT_EQ(storedDocuments().size(), 3);

    // The detail's delete asks first too.
    view->detail()->deleteButton()->click();
    ASSERT_TRUE(view->detail()->message());
    EXPECT_EQ(view->detail()->message()->text(), QStringLiteral("Vymazať doklad DB2025001?"));
    button(view->detail()->message(), QStringLiteral("Vymazať"))->click();
    settle();
    EXPECT_EQ(storedDocuments().size(), 2);
    // Deleting the shown document leaves no detail.
    EXPECT_FALSE(view->detail());
}

TEST_F(InvoicesScreen, ANewDocumentIsSelectedAMomentAfterItWasCreated)
{
    stored(InvoiceType::quote, QStringLiteral("CP2025001"), {line("a", 1, 1)});
    InvoicesView *view = makeView();
    // The quote filter hides the invoice that is about to be created.
    view->typePicker()->segment(3)->click();
    const InvoicePtr created = stored(InvoiceType::invoice, QStringLiteral("F2025009"), {line("b", 1, 1)});
    settle();
    // Selection waits for the scheduler: nothing right after the call, the detail after 0.25 s.
    // Unlike a navigation request, it leaves the filter as it is.
    view->controller().selectCreatedDocument(created);
    EXPECT_FALSE(view->detail());
    scheduler.advance(0.25);
    ASSERT_TRUE(view->detail());
    EXPECT_EQ(view->detail()->document(), created);
    EXPECT_EQ(view->typePicker()->currentIndex(), 3) << "the filter stays";
}

// "Po splatnosti" follows what is still owed. An invoice credited in full and its credit note ask
// nothing together, and a credit note of a paid invoice is a refund owed to the buyer: none of them
// is overdue, in the list or in the detail, however long past their due dates. An invoice nobody
// credited is.
TEST_F(InvoicesScreen, OnlyADocumentThatStillAsksForMoneyIsOverdue)
{
    const InvoicePtr credited = stored(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Strih"), 1, 100)});
    const InvoicePtr paid = stored(InvoiceType::invoice, QStringLiteral("F2025002"), {line(QStringLiteral("Farby"), 1, 80)});
    paid->setIsPaid(true);
    stored(InvoiceType::invoice, QStringLiteral("F2025003"), {line(QStringLiteral("Zvuk"), 1, 60)});
    ASSERT_TRUE(context->save());
    InvoicesView *view = makeView();
    // Looks the row up by number each time, since new documents move rows down.
    const auto select = [&](const QString &number) {
        const int row = int(shownNumbers().indexOf(number));
        EXPECT_GE(row, 0) << number.toStdString();
        clickRow(row);
        return view->detail();
    };
    // A minute apart, so DB2025001 credits F2025001 and DB2025002 credits F2025002, the later one
    // on top.
    for (const QString &number : {QStringLiteral("F2025001"), QStringLiteral("F2025002")}) {
        clock.advance(60);
        select(number)->issueCreditNote();
        scheduler.advance(0.3);
        settle();
    }
    EXPECT_EQ(shownNumbers(), QStringList({"DB2025002", "DB2025001", "F2025003", "F2025002", "F2025001"}));

    // Three weeks on, every due date has passed: the credit notes' by a week.
    clock.advance(21 * 86400);
    const auto model = qobject_cast<const DocumentListModel *>(view->list()->model());
    ASSERT_TRUE(model);
    const QList<std::pair<QString, QString>> expected{{"F2025001", "Neuhradená"},
                                                      {"DB2025001", "Neuhradená"},
                                                      {"DB2025002", "Neuhradená"},
                                                      {"F2025003", "Po splatnosti"},
                                                      {"F2025002", "Uhradená"}};
    for (const auto &[number, state] : expected) {
        SCOPED_TRACE(number.toStdString());
        InvoiceDetailView *detail = select(number);
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->statusPill()->look().text, state);
        // The table's order is not the list's, so each row's place is found again by number.
        const int row = int(shownNumbers().indexOf(number));
        // The list's state is read for the row at the clock's present time and turned into the
        // same text as the pill.
        EXPECT_EQ(DocumentStatusTexts::text(model->paymentState(row, clock.now())), state) << "the list's row";
    }
}

// Asked again, "Vystaviť daňový doklad" opens the tax document made for the proforma: one payment, one
// tax document.
TEST_F(InvoicesScreen, ASecondTaxDocumentRequestOpensTheOneMade)
{
    const InvoicePtr proforma =
        stored(InvoiceType::proforma, QStringLiteral("ZF2025001"), {line(QStringLiteral("Záloha"), 1, 500)});
    proforma->setIsPaid(true);
    proforma->setPaidAt(clock.now());
    ASSERT_TRUE(context->save());
    InvoicesView *view = makeView();
    InvoicePtr shown[2];
    for (InvoicePtr &tax : shown) {
        // Looked up on each pass: after the first, the tax document is newest and moves the
        // proforma to row 1.
        clickRow(int(shownNumbers().indexOf(QStringLiteral("ZF2025001"))));
        ASSERT_TRUE(view->detail());
        ASSERT_EQ(view->detail()->document(), proforma);
        clock.advance(60);
        view->detail()->issueTaxDocument();
        scheduler.advance(0.3);
        settle();
        ASSERT_TRUE(view->detail());
        tax = view->detail()->document();
    }
    EXPECT_EQ(shown[0]->number(), QStringLiteral("F2025001"));
    // The same document both times, and the list holds no third one.
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shownNumbers(), QStringList({"F2025001", "ZF2025001"}));
}

// A credit note's detail states the amount credited to the buyer under its totals, as its PDF does.
TEST_F(InvoicesScreen, ACreditNotesDetailShowsTheAmountCredited)
{
    stored(InvoiceType::creditNote, QStringLiteral("DB2025001"), {line(QStringLiteral("Strih"), 2, -50)});
    makeView();
    clickRow(0);
    ASSERT_TRUE(m_view->detail());
    // totalsTexts is read as captions each followed by their value.
    const QStringList totals = m_view->detail()->itemsBlock()->totalsTexts();
    const qsizetype at = totals.indexOf(QStringLiteral("Dobropisovaná suma"));
    ASSERT_GE(at, 0) << totals.join(u'|').toStdString();
    ASSERT_LT(at + 1, totals.size());
    // Two lines of −50 make −100, and 1.2 times that is €120,00, shown without its sign.
    EXPECT_EQ(totals.at(at + 1), QStringLiteral("€120,00"));
    EXPECT_FALSE(totals.at(at + 1).contains(u'-')) << "a credit is stated as its size";
}

} // namespace
} // namespace tolm::test
