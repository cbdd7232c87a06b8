// Every question before something is destroyed makes the safe answer the default: Enter cancels.
#include "ScreensFixture.h"
#include "clients/ClientDetailView.h"
#include "clients/ClientsView.h"
#include "invoicing/list/InvoiceDetailView.h"
#include "model/Client.h"
#include "projects/ProjectListDialogsView.h"
#include "projects/ProjectListView.h"
#include "projects/ProjectTreeModel.h"
#include "projects/ProjectTreeView.h"
#include "sessions/ProjectDetailView.h"
#include "sessions/SessionDetailRow.h"
#include "support/TestSupport.h"

#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace tolm::test {
namespace {

using DestructiveConfirmations = ScreensFixture;

// Opens each destructive question from its own screen. For each, it checks that the default button
// has the reject role and that Escape picks the same button. It then checks that Return closes the
// box and leaves the thing in place. The cases share one store and set of views and run in order:
// a later case relies on a view that an earlier case showed.
TEST_F(DestructiveConfirmations, EnterPressesTheSafeAnswer)
{
    const ProjectPtr clip = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama"));
    const SessionPtr session = addSession(clip, QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC), 3600);
    auto client = Client::create(QStringLiteral("Eva"), clock);
    // The client gets the Reklama job so the remove-job question has something to remove.
    ASSERT_EQ(client->setAssignedGroupNames({QStringLiteral("Reklama")}), ListWrite::Written);
    context->insert(client);
    // Saved before the views are built, so they read the project, session and client from the
    // store.
    context->save();

    ProjectDetailView detail({context.get(), &settings});
    ClientsView clients(*context, settings);
    ProjectListView projects(ProjectListView::Services{context.get(), &settings, nullptr, &clock});
    // Set only by the callback that askToDelete is given, so it shows whether the delete ran.
    bool documentDeleted = false;

    const struct Case {
        const char *question;
        std::function<QMessageBox *()> ask;
        std::function<bool()> destroyed;
    } cases[] = {
        {"Vymazať session?",
         [&]() -> QMessageBox * {
             detail.setProject(clip);
             detail.show();
             settle();
             SessionDetailRow *row = detail.sessionRows().value(0);
             // No row means no question; the null return fails the ASSERT below.
             if (!row)
                 return nullptr;
             QTest::mouseClick(row->deleteButton(), Qt::LeftButton);
             return row->deleteQuestion();
         },
         [&] { return session->isDeleted(); }},
        {"Vymazať klienta?",
         [&]() -> QMessageBox * {
             clients.show();
             clients.confirmDelete(client);
             return clients.message();
         },
         [&] { return client->isDeleted(); }},
        {"Odstrániť zákazku od klienta?",
         [&]() -> QMessageBox * {
             // Uses the clients view that the previous case showed.
             clients.selectClient(client);
             settle();
             if (!clients.detail())
                 return nullptr;
             clients.detail()->confirmRemoveGroup(QStringLiteral("Reklama"));
             return clients.detail()->message();
         },
         [&] { return !client->assignedGroupNames().contains(QStringLiteral("Reklama")); }},
        {"Vymazať doklad?",
         [&]() -> QMessageBox * {
             QMessageBox *box = InvoiceDetailView::askToDelete(&clients, QStringLiteral("F2026001"),
                                                               [&] { documentDeleted = true; });
             // open() shows the box without a blocking loop, so the test can go on and press
             // Return.
             box->open();
             return box;
         },
         [&] { return documentDeleted; }},
        {"Vymazať projekt?",
         [&]() -> QMessageBox * {
             projects.resize(1100, 760);
             projects.show();
             settle();
             ProjectTreeView *list = projects.groupList();
             // The menu is held in a unique_ptr so it is deleted when the case ends.
             std::unique_ptr<QMenu> menu(list->contextMenuFor(list->projectModel()->indexOf(clip)));
             QAction *remove = menu ? findMenuAction(*menu, QStringLiteral("Vymazať projekt")) : nullptr;
             if (!remove)
                 return nullptr;
             remove->trigger();
             settle();
             return qobject_cast<QMessageBox *>(projects.dialogs()->currentDialog());
         },
         [&] { return clip->isDeleted(); }},
        {"Vymazať skupinu?",
         [&]() -> QMessageBox * {
             // Uses the projects view that the previous case showed and settled.
             ProjectTreeView *list = projects.groupList();
             std::unique_ptr<QMenu> menu(
                 list->contextMenuFor(list->projectModel()->indexOfGroup(QStringLiteral("Reklama"))));
             QAction *remove = menu ? findMenuAction(*menu, QStringLiteral("Vymazať skupinu")) : nullptr;
             if (!remove)
                 return nullptr;
             remove->trigger();
             settle();
             return qobject_cast<QMessageBox *>(projects.dialogs()->currentDialog());
         },
         [&] { return clip->isDeleted() || clip->eventName() != QStringLiteral("Reklama"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.question);
        // A QPointer reads as null if the box deletes itself after the answer, rather than
        // dangling.
        QPointer<QMessageBox> box = c.ask();
        ASSERT_TRUE(box);
        // The box may show after a queued call, so the test polls until it is visible.
        ASSERT_TRUE(waitUntil([&] { return box->isVisible(); }));
        ASSERT_TRUE(box->defaultButton());
        EXPECT_EQ(box->buttonRole(box->defaultButton()), QMessageBox::RejectRole);
        EXPECT_EQ(box->escapeButton(), box->defaultButton());
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        // Either the box is gone or it is hidden; both mean Return answered it.
        EXPECT_TRUE(!box || !box->isVisible()) << "Enter did not answer";
        EXPECT_FALSE(c.destroyed());
        // Closes anything left over so the next case starts with no question open.
        if (box)
            box->close();
        settle();
    }
}

} // namespace
} // namespace tolm::test
