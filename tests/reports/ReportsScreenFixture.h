/*
 * Gives each report-screen test its own store, opened in a temporary folder, plus shared settings
 * and a fake clock. A test adds projects, sessions and invoices through the helpers, saves the
 * store, then shows the screen. The static helpers read the screen back through its cards and
 * selection rows, and they click it the way a user does. clickRow finds a row by its title,
 * scrolls to it and clicks a spot in it. fillYear draws a whole year of work from a random
 * generator with a fixed seed, so totals and pictures come out the same on every run.
 */
#pragma once

#include "ReportFixtures.h"
#include "model/Invoice.h"
#include "model/ModelContext.h"
#include "model/ScopedSharedAppSettings.h"
#include "platform/fake/FakeClock.h"
#include "reports/ReportGroupHeaderRow.h"
#include "reports/ReportStatCard.h"
#include "reports/ReportsView.h"
#include "ui/SegmentedControlWidget.h"
#include "reports/SelectionListModel.h"

#include <gtest/gtest.h>

#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace tolm::test {

// A store in a throw-away folder, shared settings and a clock on Wednesday 5 March 2025 at 16:00, with
// helpers that add projects, sessions and documents, show the Reporty tab and click it as a user does.
class ReportsScreenFixture : public ::testing::Test {
protected:
    // Members are built in declaration order. That puts m_dir in place before the store is opened
    // inside it, and sets m_clock before m_settings receives it; reordering the fields would hand
    // out unbuilt members.
    ReportsScreenFixture() : m_clock(at(2025, 3, 5, 16)), m_settings(m_clock)
    {
        QString error;
        m_store = ModelContext::open(m_dir.filePath(QStringLiteral("reports.store")), &error);
        // A failed open only records the store's error message here, because a constructor cannot
        // use ASSERT_*.
        EXPECT_TRUE(m_store) << error.toStdString();
    }

    // Inserts into the store but does not save; the tests call m_store->save() before the screen
    // is shown or expected to change.
    ProjectPtr project(const QString &name, const std::optional<QString> &job, std::optional<double> rate,
                       const QString &app = QStringLiteral("FCP"), const QDateTime &created = at(2025, 1, 1, 8))
    {
        ProjectPtr p = makeProject(name, job, rate, app, created);
        m_store->insert(p);
        return p;
    }

    // Adds one finished session of the given length in seconds, starting at start; like project,
    // it leaves saving to the caller.
    void session(const ProjectPtr &p, const QDateTime &start, double seconds)
    {
        m_store->insert(addSession(p, start, seconds));
    }

    // Builds a document with a single line of quantity 1 at net, a VAT rate of 20 and a fixed
    // buyer, so a VAT payer's total is net × 1.2 (1000 becomes 1200). A negative net makes a
    // credit. The setLineItems check fails the test if the line is not written, and the document
    // is inserted but not saved.
    InvoicePtr document(const QString &number, const QDateTime &issued, const QDateTime &due, bool paid, double net,
                        bool vatPayer = true, const QString &type = QStringLiteral("invoice"),
                        const QString &currency = QStringLiteral("EUR"))
    {
        Invoice::Fields fields;
        fields.number = number;
        fields.typeRaw = type;
        fields.issueDate = issued;
        fields.dueDate = due;
        fields.isVatPayer = vatPayer;
        fields.vatRate = 20;
        fields.currency = currency;
        fields.buyerName = QStringLiteral("Ján Novák");
        fields.buyerCompany = QStringLiteral("Kaviareň Pod Hradom s.r.o.");
        InvoicePtr invoice = Invoice::create(fields, m_clock);
        invoice->setIsPaid(paid);
        InvoiceLineItem line;
        line.id = QUuid::createUuid();
        line.description = QStringLiteral("Strih videa");
        line.quantity = 1;
        line.unitPrice = net;
        EXPECT_EQ(invoice->setLineItems({line}), ListWrite::Written);
        m_store->insert(invoice);
        return invoice;
    }

    // Shows the screen in its own top-level window and waits until it is exposed, so that later
    // clicks, geometry reads and grabs act on a painted widget.
    std::unique_ptr<ReportsView> show(QSize size = QSize(820, 760))
    {
        auto view = std::make_unique<ReportsView>(
            ReportsScreenModel::Services{m_store.get(), &m_settings.settings(), &m_clock}, reportCalendar());
        view->resize(size);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }

    // Values in card order: time first, then money; the last card's label names the best day.
    static QStringList cardValues(const ReportsView &view)
    {
        QStringList values;
        for (const ReportStatCard *card : view.cards())
            values.append(card->value());
        return values;
    }

    static QStringList titles(const ReportsView &view)
    {
        QStringList list;
        for (const SelectionRow &row : view.selectionRows()->rows())
            list.append(row.title);
        return list;
    }

    // On an unknown title it fails the test and returns -1; the selection model's index(-1) then
    // gives an invalid index.
    static int rowOf(const ReportsView &view, const QString &title)
    {
        const QList<SelectionRow> &rows = view.selectionRows()->rows();
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].title == title)
                return int(i);
        ADD_FAILURE() << "no row " << title.toStdString();
        return -1;
    }

    enum class Spot { Middle, Mark, Name };
    // Clicks a row of the selection list: at its middle, or on a job header's mark or name.
    static void clickRow(ReportsView &view, const QString &title, Spot spot = Spot::Middle)
    {
        // Scrolling comes before visualRect, because a row outside the viewport has a rect that a
        // click there would miss.
        QListView *list = view.selectionList();
        const QModelIndex index = view.selectionRows()->index(rowOf(view, title));
        list->scrollTo(index);
        const QRect rect = list->visualRect(index);
        const SelectionRow &row = view.selectionRows()->row(index.row());
        // The name spot depends on the row's own content, so foldRect takes the row as well as its
        // rect; the mark spot needs only the rect.
        const QPoint point = spot == Spot::Mark   ? ReportGroupHeaderRow::markRect(rect).center()
                             : spot == Spot::Name ? ReportGroupHeaderRow::foldRect(rect, row).center()
                                                  : rect.center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    }

    // Clicks the segment itself rather than setting an index, so the control's own click handling
    // and signals run as they do for a user.
    static void choose(SegmentedControlWidget *picker, int index)
    {
        QTest::mouseClick(picker->segment(index), Qt::LeftButton);
    }

    // Destroyed last, so the folder outlives the store opened in it.
    QTemporaryDir m_dir;
    FakeClock m_clock;
    ScopedSharedAppSettings m_settings;
    // Declared last so it is destroyed first, closing the store before the temporary folder is
    // removed.
    std::unique_ptr<ModelContext> m_store;
};

// A year of a freelancer's work: jobs for a few clients, projects in several applications, sessions
// on most working days, and the year's invoices.
inline void fillYear(ModelContext &store, const Clock &clock)
{
    // A job with up to three projects, where nullptr marks an empty slot. A nullptr job puts its
    // projects under no job, and a rate of 0 leaves them without an hourly rate.
    struct Job {
        const char *job;
        const char *projects[3];
        const char *app;
        double rate;
        const char *colour;
    };
    const Job jobs[] = {
        {"Kaviareň Pod Hradom", {"Reklamný spot jar", "Menu fotky", "Instagram reels"}, "FCP", 45, "#E4572E"},
        {"Svadba Nováková", {"Svadobný film", "Highlights 3 min", nullptr}, "Pr", 40, "#17BEBB"},
        {"Mestský úrad", {"Výročná správa", "Plagát festival", nullptr}, "Id", 35, "#FFC914"},
        {"Štúdio Ozvena", {"Zvuk podcast", nullptr, nullptr}, "Lo", 30, "#76B041"},
        {nullptr, {"Portfólio web", "Logo kaviareň", nullptr}, "Fg", 0, "#7E52A0"},
    };
    // Fixed seed: every draw below comes in a set order, so reordering the loops, or adding a
    // draw, changes the whole year.
    QRandomGenerator random(7);
    int n = 0;
    for (const Job &job : jobs) {
        for (const char *name : job.projects) {
            if (!name)
                continue;
            // Creation dates are nine days apart in listing order, one per project across all
            // jobs. With ten projects, the last is created on 2 January + 81 days, which is 24
            // March.
            const QDateTime created = at(2025, 1, 2).addDays(n * 9);
            ProjectPtr p = FCPProject::create(QString::fromUtf8(name),
                                              job.job ? std::optional(QString::fromUtf8(job.job)) : std::nullopt,
                                              QString::fromLatin1(job.colour), QString::fromLatin1(job.app), 0,
                                              created);
            if (job.rate > 0)
                p->setHourlyRate(job.rate);
            store.insert(p);
            // Each weekday up to 20 November keeps a session only when the draw is 55 or more, so
            // about 45 % of days get one. A session starts on the hour between 8 and 15 and lasts
            // 1200 to 12 000 − 1 seconds.
            for (QDate day = created.date(); day <= QDate(2025, 11, 20); day = day.addDays(1)) {
                if (day.dayOfWeek() > 5 || random.bounded(100) < 55)
                    continue;
                const QDateTime start = at(day.year(), day.month(), day.day(), 8 + int(random.bounded(8)));
                store.insert(addSession(p, start, 1200 + random.bounded(3 * 3600)));
            }
            ++n;
        }
    }
    // 26 documents, 12 days apart from 8 January, so the last one is issued on 4 November.
    for (int i = 0; i < 26; ++i) {
        const QDate issued = QDate(2025, 1, 8).addDays(i * 12);
        Invoice::Fields fields;
        // Numbers run from 2025001 to 2025026, the index padded to three digits.
        fields.number = QStringLiteral("2025%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        // Indexes 4, 13 and 22 are proformas; the rest are invoices.
        fields.typeRaw = i % 9 == 4 ? QStringLiteral("proforma") : QStringLiteral("invoice");
        fields.issueDate = at(issued.year(), issued.month(), issued.day(), 12);
        fields.dueDate = fields.issueDate.addDays(14);
        fields.isVatPayer = true;
        fields.vatRate = 23;
        fields.currency = QStringLiteral("EUR");
        fields.buyerName = QStringLiteral("Mária Kováčová");
        // Every third document (i = 0, 3, …) has only a person as buyer, with no company.
        fields.buyerCompany = i % 3 ? QStringLiteral("Kaviareň Pod Hradom s.r.o.") : QString();
        InvoicePtr invoice = Invoice::create(fields, clock);
        InvoiceLineItem line;
        line.id = QUuid::createUuid();
        line.description = QStringLiteral("Práca");
        // 10 to 49 hours at 40 each, so the net amounts range from 400 to 1960.
        line.quantity = 10 + random.bounded(40);
        line.unitPrice = 40;
        EXPECT_EQ(invoice->setLineItems({line}), ListWrite::Written);
        // Paid when due (issue + 14 days) before 20 October, so the last few documents stay unpaid
        // as of the test's November clock.
        invoice->setIsPaid(fields.dueDate < at(2025, 10, 20));
        store.insert(invoice);
    }
    // Unlike the fixture's helpers, it saves the store itself.
    store.save();
}

} // namespace tolm::test
