/*
 * Drives the clients screen directly on the fixture's store. Each test adds clients and rated
 * projects, builds a ClientsView, and reads its list rows, detail cards, buttons and messages.
 * Store changes made after the view exists reach it only through the event loop, so every store
 * write or click is followed by settle() before the screen is read. Message boxes are answered by
 * the exact text of their buttons, so the tests also pin down the Slovak wording of those buttons.
 */
#include "clients/ClientDetailView.h"
#include "clients/ClientRowView.h"
#include "clients/ClientsView.h"

#include "../projects/ProjectsFixture.h"
#include "support/TestSupport.h"
#include "tracking/SessionHeartbeat.h"
#include "ui/ContentUnavailableView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace tolm::test {
namespace {

class ClientsViewTest : public ProjectsFixture {
protected:
    // Saves at once, unlike a bare insert, so a view that is already open can pick the client up
    // after settle().
    ClientPtr addClient(const QString &name, const std::optional<QString> &company, int createdDay,
                        const QStringList &groups = {})
    {
        auto client = Client::create(name, clock);
        client->setCompanyName(company);
        client->setCreatedAt(at(createdDay));
        EXPECT_EQ(client->setAssignedGroupNames(groups), ListWrite::Written);
        context->insert(client);
        context->save();
        return client;
    }
    // Records hours × 3600 seconds at the given rate and saves at once. For example, 2 hours at 30
    // make 60, and 1.2 hours at 33 make 39.6.
    ProjectPtr addRated(const QString &name, const QString &group, double hours, double rate, bool paid = false)
    {
        auto project = addProject(name, group);
        project->setHourlyRate(rate);
        project->setIsPaid(paid);
        addSession(project, at(2), hours * 3600);
        context->save();
        return project;
    }
    // Store changes are announced once per turn of the event loop and the list redraws on the next.
    static void settle()
    {
        // Three turns cover both the announcement and the redraw that follows it.
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
    }
    ClientRowView *row(ClientsView &view, int index)
    {
        // Returns null when the index has no item or its widget is not a ClientRowView, so callers
        // that dereference the result need the row to exist.
        return qobject_cast<ClientRowView *>(view.list()->itemWidget(view.list()->item(index)));
    }
    // Clicks the message's button of that text.
    static void answer(QMessageBox *box, const QString &text)
    {
        // An ASSERT here ends only this helper; the calling test carries on.
        ASSERT_TRUE(box);
        for (QAbstractButton *button : box->buttons())
            if (button->text() == text) {
                button->click();
                settle();
                return;
            }
        // Reached only when no button's text matches exactly.
        FAIL() << "no button " << text.toStdString();
    }
};

TEST_F(ClientsViewTest, EmptyStoreAndAllHiddenShowWhatToDo)
{
    ClientsView view(*context, settings);
    EXPECT_EQ(view.emptyList()->title(), QStringLiteral("Žiadni klienti"));
    EXPECT_EQ(view.noSelection()->title(), QStringLiteral("Vyber klienta"));

    // Added after the view exists, so settle() is needed before the list shows it.
    auto client = addClient(QStringLiteral("Eva"), std::nullopt, 1);
    settle();
    EXPECT_EQ(view.list()->count(), 1);
    // Hiding the only client empties the list. The empty state's title then says that all clients
    // are hidden, not that there are none.
    view.toggleHidden(client);
    settle();
    EXPECT_EQ(view.list()->count(), 0);
    EXPECT_EQ(view.emptyList()->title(), QStringLiteral("Všetci klienti sú skrytí"));

    // The eye button lists hidden clients again, marked; the choice is kept in the preferences.
    view.hiddenButton()->click();
    settle();
    ASSERT_EQ(view.list()->count(), 1);
    // A hidden row is marked by a child label with this object name.
    EXPECT_TRUE(row(view, 0)->findChild<QLabel *>(QStringLiteral("hiddenMark")));
    EXPECT_TRUE(preferences.boolValue(QStringLiteral("zlb.showHidden"), false));
}

// The list's style sheet once painted the rows' grey and orange texts black, and a long name was cut
// off without an ellipsis.
TEST_F(ClientsViewTest, RowsKeepTheirColoursAndShortenALongNameWithAnEllipsis)
{
    addRated(QStringLiteral("Logo"), QStringLiteral("Brand"), 2, 30);
    const QString longName = QStringLiteral("Reklamná a produkčná agentúra Kaviareň Pod Hradom a synovia s.r.o.");
    addClient(QStringLiteral("Peter"), longName, 1, {QStringLiteral("Brand")});
    ClientsView view(*context, settings);
    // Wide enough to lay out the list, yet the long company name still has to be shortened to fit
    // its label.
    view.resize(1100, 760);
    view.show();
    QCoreApplication::processEvents();
    ClientRowView *shown = row(view, 0);
    // The shown text must end with an ellipsis and its measured width must fit within the label.
    // The full name stays in the tooltip.
    EXPECT_TRUE(shown->nameLabel()->text().endsWith(u'…')) << shown->nameLabel()->text().toStdString();
    EXPECT_LE(shown->nameLabel()->fontMetrics().horizontalAdvance(shown->nameLabel()->text()),
              shown->nameLabel()->width());
    EXPECT_EQ(shown->nameLabel()->toolTip(), longName);

    // The darkest ink of a label: its text colour where the strokes are solid.
    const auto darkest = [](QLabel *label) {
        // Converting to RGB32 gives plain colours for qGray. The loop keeps the pixel with the
        // lowest grey level, starting from white.
        const QImage picture = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QColor ink = Qt::white;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < qGray(ink.rgb()))
                    ink = QColor::fromRgb(picture.pixel(x, y));
        return ink;
    };
    // A grey level above 80 out of 255 rules out near-black ink.
    EXPECT_GT(qGray(darkest(shown->secondLabel()).rgb()), 80) << "the second line is grey, not black";
    ASSERT_TRUE(shown->unpaidLabel());
    const QColor unpaid = darkest(shown->unpaidLabel());
    // Orange has far more red than blue, while black has neither.
    EXPECT_GT(unpaid.red(), unpaid.blue() + 80) << "the unpaid amount is orange, not black";
}

TEST_F(ClientsViewTest, ARowCountsTheJobsInSlovakPluralForms)
{
    // Zero, 1, 4 and 5 jobs cover each Slovak plural form: one, two to four, and zero or five and
    // more.
    const QStringList jobs{"A", "B", "C", "D", "E"};
    addClient(QStringLiteral("Adam"), std::nullopt, 1);
    addClient(QStringLiteral("Bea"), std::nullopt, 1, jobs.first(1));
    addClient(QStringLiteral("Cyril"), std::nullopt, 1, jobs.first(4));
    addClient(QStringLiteral("Dana"), std::nullopt, 1, jobs);

    ClientsView view(*context, settings);
    // Rows come in name order, Adam to Dana, which matches the order of the expected counts.
    ASSERT_EQ(view.list()->count(), 4);
    QStringList counts;
    for (int i = 0; i < 4; ++i)
        counts << row(view, i)->secondLabel()->text();
    EXPECT_EQ(counts, QStringList({"0 zákaziek", "1 zákazka", "4 zákazky", "5 zákaziek"}));
}

TEST_F(ClientsViewTest, RowsAndDetailShowTimeAndMoneyAndFollowTheStore)
{
    // Puts the currency symbol after the amount, as in "99.60 €".
    settings.setCurrencySymbolPosition(CurrencySymbolPosition::after);
    addRated(QStringLiteral("Logo"), QStringLiteral("Brand"), 2, 30);        // 60
    auto site = addRated(QStringLiteral("Web"), QStringLiteral("Brand"), 1.2, 33); // 39.6
    // "Gone" has no projects, so it adds a job card but no time or money.
    auto acme = addClient(QStringLiteral("Peter"), QStringLiteral("ACME s.r.o."), 1,
                          {QStringLiteral("Brand"), QStringLiteral("Gone")});
    acme->setIban(QStringLiteral("SK3112000000198742637541"));
    context->save();
    addClient(QStringLiteral("Adam"), std::nullopt, 2, {QStringLiteral("A"), QStringLiteral("B")});

    ClientsView view(*context, settings);
    view.resize(1100, 760);
    // Rows are sorted by contact name, even though Peter's row is titled by the company.
    ASSERT_EQ(view.list()->count(), 2); // by contact name: Adam, Peter
    EXPECT_EQ(row(view, 0)->secondLabel()->text(), QStringLiteral("2 zákazky"));
    EXPECT_EQ(row(view, 1)->nameLabel()->text(), QStringLiteral("ACME s.r.o."));
    // 2 h plus 1.2 h is 3.2 h, shown as 3h 12m. The unpaid amount is 60 plus 39.6, which gives
    // 99.60.
    EXPECT_EQ(row(view, 1)->durationLabel()->text(), QStringLiteral("3h 12m"));
    ASSERT_TRUE(row(view, 1)->unpaidLabel());
    EXPECT_EQ(row(view, 1)->unpaidLabel()->text(), QStringLiteral("neuhradené: 99.60 €"));

    // Search keeps the typed text and narrows the list.
    view.searchField()->setText(QStringLiteral("acme"));
    // Lowercase "acme" matches the company name, so the search ignores case.
    ASSERT_EQ(view.list()->count(), 1);
    view.list()->setCurrentRow(0);
    ASSERT_TRUE(view.detail());
    EXPECT_EQ(view.detail()->titleLabel()->text(), QStringLiteral("ACME s.r.o."));
    EXPECT_EQ(view.detail()->cardValue(QStringLiteral("Celkový čas")), QStringLiteral("3h 12m"));
    // When nothing is paid yet, the card shows a dash rather than zero.
    EXPECT_EQ(view.detail()->cardValue(QStringLiteral("Uhradené")), QStringLiteral("-"));
    EXPECT_EQ(view.detail()->cardValue(QStringLiteral("Neuhradené")), QStringLiteral("99.60 €"));
    // One card for each assigned group: Brand and Gone.
    EXPECT_EQ(view.detail()->findChildren<QWidget *>(QStringLiteral("jobCard")).size(), 2);
    // The client has an IBAN, and the detail shows its billing section.
    EXPECT_TRUE(view.detail()->findChild<QWidget *>(QStringLiteral("billing")));
    view.show();
    settle();
    view.grab().save(artifactsDir(QStringLiteral("clients")) + QStringLiteral("/client-detail.png"));

    // A project marked paid elsewhere moves its amount at once; the total stays.
    site->setIsPaid(true);
    context->save();
    // Saving and settling redraw the open detail without selecting the client again.
    settle();
    ASSERT_TRUE(view.detail());
    // The 39.60 project moves to paid, 60 stays unpaid, and the total of 99.60 is unchanged.
    EXPECT_EQ(view.detail()->cardValue(QStringLiteral("Uhradené")), QStringLiteral("39.60 €"));
    EXPECT_EQ(view.detail()->cardValue(QStringLiteral("Neuhradené")), QStringLiteral("60 €"));
    EXPECT_EQ(view.detail()->cardValue(QStringLiteral("Celkový honorár")), QStringLiteral("99.60 €"));

    // The euro button hides the unpaid texts of every row.
    view.searchField()->clear();
    // With the search cleared, both rows are back and row 1 is Peter's again.
    view.unpaidButton()->click();
    settle();
    // With the button off, the row has no unpaid label at all, so unpaidLabel() returns null.
    EXPECT_FALSE(row(view, 1)->unpaidLabel());
    view.grab().save(artifactsDir(QStringLiteral("clients")) + QStringLiteral("/client-list.png"));
}

TEST_F(ClientsViewTest, TrackingLeavesTheScrolledListAndItsSelectionAlone)
{
    // Two-digit numbers keep name order equal to creation order. Forty rows in a 500 px high view
    // need a scroll bar.
    for (int i = 0; i < 40; ++i)
        addClient(QStringLiteral("Klient %1").arg(i, 2, 10, QLatin1Char('0')), std::nullopt, 1);
    ClientsView view(*context, settings);
    view.resize(1100, 500);
    view.show();
    settle();
    view.list()->setCurrentRow(3);
    const ClientPtr chosen = view.selectedClient();
    ASSERT_TRUE(chosen);
    QScrollBar *bar = view.list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const int scrolledTo = bar->value();
    // Kept to compare by pointer later; the same item afterwards means the list was not rebuilt.
    QListWidgetItem *firstItem = view.list()->item(0);

    // The tracking engine's heartbeat, every 15 s while a session runs: nothing the screen shows.
    writeSessionHeartbeats(preferences, {{QUuid::createUuid(), clock.now()}});
    // Only preferences change here; the assertions below require the list, its scroll position and
    // its selection to stay as they were.
    settle();
    EXPECT_EQ(view.list()->item(0), firstItem) << "the list was built anew";
    EXPECT_EQ(bar->value(), scrolledTo);
    EXPECT_EQ(view.selectedClient(), chosen);
    EXPECT_EQ(view.list()->currentRow(), 3);

    // A change the screen shows redraws it, in place.
    chosen->setNotes(QStringLiteral("Volať ráno"));
    // A notes change on the selected client is something the screen shows. It is redrawn with its
    // scroll position, row and selection kept.
    context->save();
    settle();
    EXPECT_EQ(bar->value(), scrolledTo);
    EXPECT_EQ(view.selectedClient(), chosen);
    EXPECT_EQ(view.list()->currentRow(), 3);
}

TEST_F(ClientsViewTest, RemovingAJobAsksAndKeepsTheProjects)
{
    // One project in Brand: 1 hour at a rate of 10.
    addRated(QStringLiteral("Logo"), QStringLiteral("Brand"), 1, 10);
    auto client = addClient(QStringLiteral("Eva"), std::nullopt, 1, {QStringLiteral("Brand"), QStringLiteral("Gone")});
    ClientsView view(*context, settings);
    view.selectClient(client);
    ASSERT_TRUE(view.detail());

    view.detail()->confirmRemoveGroup(QStringLiteral("Brand"));
    // Cancelling leaves both groups on the client.
    answer(view.detail()->message(), QStringLiteral("Zrušiť"));
    EXPECT_EQ(client->assignedGroupNames().size(), 2);

    view.detail()->confirmRemoveGroup(QStringLiteral("Brand"));
    // "Odstrániť" removes only the group name from the client.
    answer(view.detail()->message(), QStringLiteral("Odstrániť"));
    settle();
    EXPECT_EQ(client->assignedGroupNames(), QStringList{QStringLiteral("Gone")});
    // No pending changes means the removal was saved.
    EXPECT_FALSE(context->hasChanges());
    // The project itself is still stored.
    EXPECT_EQ(context->fetch(Query<FCPProject>()).size(), 1);
    ASSERT_TRUE(view.detail());
    // Only "Gone" remains, and it has no projects, so the total time is zero.
    EXPECT_EQ(view.detail()->cardValue(QStringLiteral("Celkový čas")), QStringLiteral("0m"));
}

TEST_F(ClientsViewTest, HidingOrDeletingTheSelectedClientClearsTheSelection)
{
    auto eva = addClient(QStringLiteral("Eva"), std::nullopt, 1);
    auto other = addClient(QStringLiteral("Ondrej"), QStringLiteral("Firma"), 2);
    ClientsView view(*context, settings);

    view.selectClient(other);
    // Hiding a client that is not selected keeps the selection.
    view.toggleHidden(eva); // another client: the selection stays
    settle();
    EXPECT_EQ(view.selectedClient(), other);
    // Hiding the selected client clears the selection and brings back the no-selection title.
    view.toggleHidden(other);
    settle();
    EXPECT_FALSE(view.selectedClient());
    EXPECT_EQ(view.noSelection()->title(), QStringLiteral("Vyber klienta"));

    // Lists hidden clients again so that the hidden client can be selected for deletion.
    view.hiddenButton()->click();
    settle();
    view.selectClient(other);
    view.confirmDelete(other);
    // confirmDelete only asks; the question names the client by its company.
    ASSERT_TRUE(view.message());
    EXPECT_EQ(view.message()->text(),
              QStringLiteral("Naozaj chces vymazat klienta \"Firma\"? Tato akcia sa neda vratit."));
    answer(view.message(), QStringLiteral("Zrušiť"));
    // Cancelling deletes nothing, so two clients remain.
    EXPECT_EQ(context->fetch(Query<Client>()).size(), 2);

    view.confirmDelete(other);
    answer(view.message(), QStringLiteral("Vymazať"));
    settle();
    EXPECT_FALSE(view.selectedClient());
    EXPECT_FALSE(view.detail());
    EXPECT_EQ(context->fetch(Query<Client>()).size(), 1);
    // The one remaining row is Eva's: she is hidden but still listed because the eye button is on.
    EXPECT_EQ(view.list()->count(), 1);
}

} // namespace
} // namespace tolm::test
