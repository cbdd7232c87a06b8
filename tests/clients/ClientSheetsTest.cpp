/*
 * Drives the clients window as a user would: the list view with its new-client button and search
 * field, the form for creating and editing a client, the detail pane, the sheet that assigns jobs
 * (group names) to a client, and the delete question. Fields get the focus and real key or mouse
 * events, and settle() lets queued events run before each check. Results are checked on the live
 * objects and also in the store file, read by a second connection, which tells a saved change from
 * one held only in memory. Several tests save screenshots into the artifacts folder.
 */
#include "clients/AssignGroupsSheet.h"
#include "clients/ClientDetailView.h"
#include "clients/ClientFormView.h"
#include "clients/ClientRules.h"
#include "clients/ClientsView.h"

#include "../projects/ProjectsFixture.h"
#include "ui/ContentUnavailableView.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace tolm::test {
namespace {

class ClientSheetsTest : public ProjectsFixture {
protected:
    // Sets no creation day. The client is saved at once, so a view built afterwards finds it.
    ClientPtr addClient(const QString &name, const std::optional<QString> &company, const QStringList &groups = {})
    {
        auto client = Client::create(name, clock);
        client->setCompanyName(company);
        EXPECT_EQ(client->setAssignedGroupNames(groups), ListWrite::Written);
        context->insert(client);
        context->save();
        return client;
    }
    // Three passes let events posted while an earlier one is handled, such as a sheet closing
    // after a click, run before the test checks.
    static void settle()
    {
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
    }
    // Types into a field as a user does: the field gets the focus and the keys.
    static void type(QWidget *field, const QString &text)
    {
        // A null field makes ASSERT_TRUE leave only this helper; the calling test goes on.
        ASSERT_TRUE(field);
        field->setFocus();
        typeText(field, text);
    }
    // The clients as the store file holds them, read by a second connection.
    QList<ClientPtr> storedClients()
    {
        // Opens a new connection on every call and keeps it in m_reader until the next call. The
        // clients therefore come from the file, not from the test's own context.
        QString error;
        m_reader = ModelContext::open(dir.filePath(QStringLiteral("test.store")), &error);
        EXPECT_TRUE(m_reader) << error.toStdString();
        return m_reader ? m_reader->fetch(Query<Client>()) : QList<ClientPtr>{};
    }
    // Rows carry their job in the groupName property. Returns nullptr when no row has it, and
    // callers use the result directly.
    static QAbstractButton *rowOf(AssignGroupsSheet *sheet, const QString &name)
    {
        for (QAbstractButton *row : sheet->rows())
            if (row->property("groupName").toString() == name)
                return row;
        return nullptr;
    }
    static QStringList rowNames(AssignGroupsSheet *sheet)
    {
        QStringList names;
        for (QAbstractButton *row : sheet->rows())
            names << row->property("groupName").toString();
        return names;
    }
    // The second connection opened by storedClients(), replaced on each call.
    std::unique_ptr<ModelContext> m_reader;
};

TEST_F(ClientSheetsTest, ThePlusButtonCreatesAClientFromWhatWasTyped)
{
    ClientsView view(*context, settings);
    view.resize(1100, 760);
    view.show();
    EXPECT_EQ(view.emptyList()->description(), QStringLiteral("Pridaj klienta cez + a priraď mu zákazky"));
    EXPECT_EQ(view.newButton()->toolTip(), QStringLiteral("Nový klient"));
    view.newButton()->click();
    ClientFormView *form = view.clientForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->titleLabel()->text(), QStringLiteral("Nový klient"));
    EXPECT_EQ(form->saveButton()->text(), QStringLiteral("Vytvoriť"));

    // Blanks alone do not make a client.
    EXPECT_FALSE(form->saveButton()->isEnabled());
    type(form->field(QStringLiteral("name")), QStringLiteral("  "));
    EXPECT_FALSE(form->saveButton()->isEnabled());
    // A name of only spaces keeps the button off. A company with text, even padded with spaces, is
    // enough to enable it.
    type(form->field(QStringLiteral("companyName")), QStringLiteral("  ACME s.r.o.  "));
    EXPECT_TRUE(form->saveButton()->isEnabled());
    type(form->field(QStringLiteral("email")), QStringLiteral("office@acme.sk"));
    type(form->field(QStringLiteral("addrStreet")), QStringLiteral("Hlavná 1"));
    type(form->field(QStringLiteral("addrCity")), QStringLiteral("Bratislava"));
    type(form->field(QStringLiteral("addrPostal")), QStringLiteral("811 01"));
    type(form->field(QStringLiteral("country")), QStringLiteral("Slovensko"));
    type(form->field(QStringLiteral("ico")), QStringLiteral("12345678"));
    type(form->field(QStringLiteral("icDph")), QStringLiteral("SK2020123456"));
    form->notesField()->setFocus();
    typeText(form->notesField(), QStringLiteral("Platí do 30 dní"));
    // Return in the notes starts a second line instead of saving the form, as the stored notes
    // below show.
    QTest::keyClick(form->notesField(), Qt::Key_Return);
    typeText(form->notesField(), QStringLiteral("Faktúry e-mailom"));
    settle();
    form->grab().save(artifactsDir(QStringLiteral("clients")) + QStringLiteral("/client-form-new.png"));
    form->saveButton()->click();
    settle();
    // Saving closes the form.
    EXPECT_FALSE(view.clientForm());

    const QList<ClientPtr> stored = storedClients();
    ASSERT_EQ(stored.size(), 1);
    const ClientPtr &client = stored.first();
    // With the name blank, the stored name is the trimmed company, while the company keeps its
    // spaces as typed.
    EXPECT_EQ(client->name(), QStringLiteral("ACME s.r.o."));
    EXPECT_EQ(client->companyName(), QStringLiteral("  ACME s.r.o.  "));
    EXPECT_EQ(client->email(), QStringLiteral("office@acme.sk"));
    // Fields left empty are stored as no value, not as empty text.
    EXPECT_EQ(client->phone(), std::nullopt);
    // Street, city and postal code are joined with a comma and a space into one address.
    EXPECT_EQ(client->address(), QStringLiteral("Hlavná 1, Bratislava, 811 01"));
    EXPECT_EQ(client->country(), QStringLiteral("Slovensko"));
    EXPECT_EQ(client->ico(), QStringLiteral("12345678"));
    EXPECT_EQ(client->dic(), std::nullopt);
    EXPECT_EQ(client->icDph(), QStringLiteral("SK2020123456"));
    EXPECT_EQ(client->notes(), QStringLiteral("Platí do 30 dní\nFaktúry e-mailom"));
    // The list shows it at once.
    EXPECT_EQ(view.list()->count(), 1);
}

TEST_F(ClientSheetsTest, ANewClientStandsSelectedWithItsCountryInTheDetail)
{
    // The default locale is Slovak here, so the typed country de shows as Nemecko under the label
    // Štát. The earlier default is put back at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    addClient(QStringLiteral("Adam"), std::nullopt);
    ClientsView view(*context, settings);
    view.resize(1100, 760);
    view.show();
    // A search that would hide the new client is cleared.
    view.searchField()->setText(QStringLiteral("adam"));
    settle();
    view.newButton()->click();
    ClientFormView *form = view.clientForm();
    ASSERT_TRUE(form);
    type(form->field(QStringLiteral("name")), QStringLiteral("Zuzana Malá"));
    type(form->field(QStringLiteral("country")), QStringLiteral("de"));
    form->saveButton()->click();
    settle();

    // Saving the new client emptied the search, so both clients are listed and the new one is
    // current in the detail.
    EXPECT_TRUE(view.searchField()->text().isEmpty());
    ASSERT_EQ(view.list()->count(), 2);
    ASSERT_GE(view.list()->currentRow(), 0) << "the new client is selected";
    ASSERT_TRUE(view.detail());
    EXPECT_EQ(view.detail()->titleLabel()->text(), QStringLiteral("Zuzana Malá"));
    QWidget *billing = view.detail()->findChild<QWidget *>(QStringLiteral("billing"));
    ASSERT_TRUE(billing) << "the country alone makes the billing block";
    QStringList texts;
    for (QLabel *label : billing->findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Štát"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Nemecko"))) << texts.join(u'|').toStdString();
    view.grab().save(artifactsDir(QStringLiteral("clients")) + QStringLiteral("/client-created.png"));
    QLocale::setDefault(before);
}

// The view is never shown, yet its buttons still respond to click(). The empty store shows that
// cancelling saved nothing.
TEST_F(ClientSheetsTest, CancellingTheNewClientFormStoresNothing)
{
    ClientsView view(*context, settings);
    view.newButton()->click();
    ASSERT_TRUE(view.clientForm());
    type(view.clientForm()->field(QStringLiteral("name")), QStringLiteral("Eva"));
    view.clientForm()->cancelButton()->click();
    settle();
    EXPECT_FALSE(view.clientForm());
    EXPECT_TRUE(storedClients().isEmpty());
}

TEST_F(ClientSheetsTest, UpravitFillsTheFormAndSavesTheClientInPlace)
{
    auto client = addClient(QStringLiteral("Peter"), QStringLiteral("ACME"), {QStringLiteral("Brand")});
    // The stored address is split back into fields: the last two comma parts become city and
    // postal code, and the rest stays the street, so Hlavná 1, byt 5 remains one street.
    client->setAddress(QStringLiteral("Hlavná 1, byt 5, Bratislava, 811 01"));
    client->setPhone(QStringLiteral("0900 111 222"));
    context->save();
    ClientsView view(*context, settings);
    view.resize(1100, 760);
    view.show();
    view.selectClient(client);
    ASSERT_TRUE(view.detail());

    // "Zrušiť" after typing leaves the client as it was.
    view.detail()->editButton()->click();
    ASSERT_TRUE(view.clientForm());
    type(view.clientForm()->field(QStringLiteral("phone")), QStringLiteral("999"));
    view.clientForm()->cancelButton()->click();
    settle();
    EXPECT_EQ(client->phone(), QStringLiteral("0900 111 222"));
    // No pending changes remain, so cancelling undid the typed phone rather than only closing the
    // form.
    EXPECT_FALSE(context->hasChanges());

    view.detail()->editButton()->click();
    ClientFormView *form = view.clientForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->titleLabel()->text(), QStringLiteral("Upraviť klienta"));
    EXPECT_EQ(form->saveButton()->text(), QStringLiteral("Uložiť"));
    EXPECT_EQ(form->field(QStringLiteral("companyName"))->text(), QStringLiteral("ACME"));
    EXPECT_EQ(form->field(QStringLiteral("name"))->text(), QStringLiteral("Peter"));
    EXPECT_EQ(form->field(QStringLiteral("addrStreet"))->text(), QStringLiteral("Hlavná 1, byt 5"));
    EXPECT_EQ(form->field(QStringLiteral("addrCity"))->text(), QStringLiteral("Bratislava"));
    EXPECT_EQ(form->field(QStringLiteral("addrPostal"))->text(), QStringLiteral("811 01"));
    form->grab().save(artifactsDir(QStringLiteral("clients")) + QStringLiteral("/client-form-edit.png"));

    // The name cleared, the phone emptied, the DIČ added.
    form->field(QStringLiteral("name"))->clear();
    form->field(QStringLiteral("phone"))->clear();
    EXPECT_TRUE(form->saveButton()->isEnabled()); // the company is enough
    type(form->field(QStringLiteral("dic")), QStringLiteral("2020123456"));
    QTest::keyClick(form->field(QStringLiteral("dic")), Qt::Key_Return); // Return saves
    settle();
    EXPECT_FALSE(view.clientForm());

    const QList<ClientPtr> stored = storedClients();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->id(), client->id());
    EXPECT_EQ(stored.first()->name(), QString());
    // The cleared phone is stored as no value. The address, untouched in the form, round-trips
    // through the split fields unchanged, and the job list is kept.
    EXPECT_EQ(stored.first()->phone(), std::nullopt);
    EXPECT_EQ(stored.first()->dic(), QStringLiteral("2020123456"));
    EXPECT_EQ(stored.first()->address(), QStringLiteral("Hlavná 1, byt 5, Bratislava, 811 01"));
    EXPECT_EQ(stored.first()->assignedGroupNames(), QStringList{QStringLiteral("Brand")});
    // The detail shows the change.
    ASSERT_TRUE(view.detail());
    // With the name empty, the detail title falls back to the company.
    EXPECT_EQ(view.detail()->titleLabel()->text(), QStringLiteral("ACME"));
}

TEST_F(ClientSheetsTest, TheAssignmentSheetAssignsAndRemovesJobsByNameAtOnce)
{
    addProject(QStringLiteral("Logo"), QStringLiteral("Brand"));
    addProject(QStringLiteral("Leták"), QStringLiteral("brand"));
    // The custom jobs Web and Brand join the project jobs Brand and brand. Names that differ by
    // case are separate jobs, and Brand is listed once although it is known twice.
    list.saveCustomGroups({QStringLiteral("Web"), QStringLiteral("Brand")});
    auto client = addClient(QStringLiteral("Eva"), std::nullopt, {QStringLiteral("Old")});
    auto other = addClient(QStringLiteral("Ondrej"), std::nullopt, {QStringLiteral("Web")});
    ClientsView view(*context, settings);
    view.resize(1100, 760);
    view.show();
    view.selectClient(client);
    ASSERT_TRUE(view.detail());
    EXPECT_EQ(view.detail()->assignButton()->text(), QStringLiteral("Priradiť zákazku"));

    view.detail()->assignButton()->click();
    AssignGroupsSheet *sheet = view.assignSheet();
    ASSERT_TRUE(sheet);
    // Every known job once, in code-point order; "Old" is assigned but no longer known: not listed.
    EXPECT_EQ(rowNames(sheet), (QStringList{QStringLiteral("Brand"), QStringLiteral("Web"), QStringLiteral("brand")}));
    EXPECT_EQ(sheet->subtitleLabel()->text(), QStringLiteral("Vyber zákazky, ktoré patria klientovi Eva."));
    EXPECT_FALSE(sheet->emptyLabel()->isVisible());
    EXPECT_FALSE(rowOf(sheet, QStringLiteral("Web"))->property("assigned").toBool()); // another client's job

    // A click assigns the job at once: the row turns assigned, and its lowercase twin does not.
    QTest::mouseClick(rowOf(sheet, QStringLiteral("Brand")), Qt::LeftButton, {}, QPoint(250, 10));
    settle();
    EXPECT_TRUE(rowOf(sheet, QStringLiteral("Brand"))->property("assigned").toBool());
    EXPECT_FALSE(rowOf(sheet, QStringLiteral("brand"))->property("assigned").toBool());
    QTest::mouseClick(rowOf(sheet, QStringLiteral("brand")), Qt::LeftButton);
    settle();
    // New jobs are appended in click order after the kept Old.
    EXPECT_EQ(client->assignedGroupNames(),
              (QStringList{QStringLiteral("Old"), QStringLiteral("Brand"), QStringLiteral("brand")}));
    // Each click is saved right away, so nothing is left pending.
    EXPECT_FALSE(context->hasChanges());
    // The detail behind the sheet already shows the jobs.
    ASSERT_TRUE(view.detail());
    // Three cards, one for Old even though no project or custom job has that name.
    EXPECT_EQ(view.detail()->findChildren<QWidget *>(QStringLiteral("jobCard")).size(), 3);
    sheet->grab().save(artifactsDir(QStringLiteral("clients")) + QStringLiteral("/assign-sheet.png"));

    // Unassigning and assigning again moves the job to the end.
    QTest::mouseClick(rowOf(sheet, QStringLiteral("Brand")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(rowOf(sheet, QStringLiteral("Brand"))->property("assigned").toBool());
    QTest::mouseClick(rowOf(sheet, QStringLiteral("Brand")), Qt::LeftButton);
    settle();
    sheet->doneButton()->click();
    settle();
    EXPECT_FALSE(view.assignSheet());

    // The stored order is Old, brand, Brand: Brand, removed and added again, now comes last.
    QList<ClientPtr> stored = storedClients();
    ASSERT_EQ(stored.size(), 2);
    for (const ClientPtr &each : stored) {
        if (each->id() == client->id())
            EXPECT_EQ(each->assignedGroupNames(),
                      (QStringList{QStringLiteral("Old"), QStringLiteral("brand"), QStringLiteral("Brand")}));
        else
            EXPECT_EQ(each->assignedGroupNames(), QStringList{QStringLiteral("Web")}); // untouched
    }
    // The other client, holding Web, is unchanged in memory as well as in the file.
    EXPECT_EQ(other->assignedGroupNames(), QStringList{QStringLiteral("Web")});
    ASSERT_TRUE(view.detail());
    const auto cards = view.detail()->findChildren<QWidget *>(QStringLiteral("jobCard"));
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards.last()->property("groupName").toString(), QStringLiteral("Brand"));
}

TEST_F(ClientSheetsTest, AJobOfAnotherClientIsMovedOnlyAfterTheQuestionNamingThatClient)
{
    const auto spot = addProject(QStringLiteral("Spot"), QStringLiteral("Web"));
    // One logged hour on the job Web, so the figures at the end show which client gets it.
    addSession(spot, at(5), 3600);
    addProject(QStringLiteral("Logo"), QStringLiteral("Brand"));
    auto eva = addClient(QStringLiteral("Eva"), std::nullopt);
    auto ondrej = addClient(QStringLiteral("Ondrej"), QStringLiteral("Ondrej s.r.o."), {QStringLiteral("Web")});
    ClientsView view(*context, settings);
    view.resize(1100, 760);
    view.show();
    view.selectClient(eva);
    view.detail()->assignButton()->click();
    AssignGroupsSheet *sheet = view.assignSheet();
    ASSERT_TRUE(sheet);
    // A row whose job belongs to another client names that client by its company. A free job has
    // an empty name there.
    EXPECT_EQ(rowOf(sheet, QStringLiteral("Web"))->property("otherClient").toString(), QStringLiteral("Ondrej s.r.o."));
    EXPECT_EQ(rowOf(sheet, QStringLiteral("Brand"))->property("otherClient").toString(), QString());

    // The click asks first, naming the client that has the job; "Zrušiť" changes nothing.
    QTest::mouseClick(rowOf(sheet, QStringLiteral("Web")), Qt::LeftButton);
    settle();
    QMessageBox *question = sheet->moveQuestion();
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->text().contains(QStringLiteral("Ondrej s.r.o."))) << question->text().toStdString();
    // Finds a message-box button by its visible text, or returns nullptr when there is none.
    const auto button = [](QMessageBox *box, const QString &text) -> QAbstractButton * {
        for (QAbstractButton *each : box->buttons())
            if (each->text() == text)
                return each;
        return nullptr;
    };
    ASSERT_TRUE(button(question, QStringLiteral("Zrušiť")));
    button(question, QStringLiteral("Zrušiť"))->click();
    settle();
    // Cancelling leaves both clients' jobs as they were.
    EXPECT_TRUE(eva->assignedGroupNames().isEmpty());
    EXPECT_EQ(ondrej->assignedGroupNames(), QStringList{QStringLiteral("Web")});

    // "Presunúť" gives the job to this client alone: its hour counts once.
    QTest::mouseClick(rowOf(sheet, QStringLiteral("Web")), Qt::LeftButton);
    settle();
    question = sheet->moveQuestion();
    ASSERT_TRUE(question);
    ASSERT_TRUE(button(question, QStringLiteral("Presunúť")));
    button(question, QStringLiteral("Presunúť"))->click();
    settle();
    // After the move, the row is assigned and no longer names another client.
    EXPECT_TRUE(rowOf(sheet, QStringLiteral("Web"))->property("assigned").toBool());
    EXPECT_EQ(rowOf(sheet, QStringLiteral("Web"))->property("otherClient").toString(), QString());
    // In the file only Eva holds Web, and Ondrej holds no job.
    for (const ClientPtr &stored : storedClients()) {
        EXPECT_EQ(stored->assignedGroupNames(), stored->id() == eva->id() ? QStringList{QStringLiteral("Web")}
                                                                          : QStringList{})
            << stored->name().toStdString();
    }
    // Eva's figures hold the 3600 s hour, and Ondrej's hold none.
    EXPECT_DOUBLE_EQ(clientFigures(clientProjects(*eva, context->fetch(Query<FCPProject>()))).totalDuration, 3600);
    EXPECT_DOUBLE_EQ(clientFigures(clientProjects(*ondrej, context->fetch(Query<FCPProject>()))).totalDuration, 0);
}

TEST_F(ClientSheetsTest, WithoutAnyJobTheSheetSaysWhereToMakeOne)
{
    auto client = addClient(QStringLiteral("Eva"), std::nullopt);
    ClientsView view(*context, settings);
    view.show();
    view.selectClient(client);
    ASSERT_TRUE(view.detail());
    // The detail's empty text points to the assign button. The sheet's empty text points to the
    // projects window, because no job exists yet.
    EXPECT_EQ(view.detail()->findChild<QLabel *>(QStringLiteral("noJobs"))->text(),
              QStringLiteral("Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie."));
    view.detail()->assignButton()->click();
    ASSERT_TRUE(view.assignSheet());
    EXPECT_TRUE(view.assignSheet()->rows().isEmpty());
    EXPECT_TRUE(view.assignSheet()->emptyLabel()->isVisible());
    EXPECT_EQ(view.assignSheet()->emptyLabel()->text(),
              QStringLiteral("Žiadne zákazky. Najprv vytvor zákazky v okne Projekty."));

    // A job made while the sheet is open is offered at once.
    addProject(QStringLiteral("Logo"), QStringLiteral("Brand"));
    // settle() lets the open sheet react to the new project, which becomes its only row.
    settle();
    ASSERT_TRUE(view.assignSheet());
    EXPECT_EQ(rowNames(view.assignSheet()), QStringList{QStringLiteral("Brand")});
    EXPECT_FALSE(view.assignSheet()->emptyLabel()->isVisible());
}

TEST_F(ClientSheetsTest, DeletingAClientClosesTheSheetsOpenForIt)
{
    auto eva = addClient(QStringLiteral("Eva"), std::nullopt);
    auto other = addClient(QStringLiteral("Ondrej"), std::nullopt);
    ClientsView view(*context, settings);
    view.show();

    // The client list's own delete command.
    view.editClient(eva);
    ASSERT_TRUE(view.clientForm());
    view.confirmDelete(eva);
    ASSERT_TRUE(view.message());
    // Presses the confirming button of the delete question, found by its text.
    for (QAbstractButton *button : view.message()->buttons())
        if (button->text() == QStringLiteral("Vymazať"))
            button->click();
    settle();
    EXPECT_FALSE(view.clientForm());
    // Only Ondrej stays in the file.
    EXPECT_EQ(storedClients().size(), 1);

    // A deletion by any other path.
    view.selectClient(other);
    // The sheet is open for Ondrej while the client is removed directly through the context, not
    // through the view.
    view.assignGroups(other);
    ASSERT_TRUE(view.assignSheet());
    context->remove(other);
    context->save();
    settle();
    // Once the removal is saved, the sheet closes and no client stays selected.
    EXPECT_FALSE(view.assignSheet());
    EXPECT_FALSE(view.selectedClient());
    EXPECT_TRUE(storedClients().isEmpty());
}

TEST_F(ClientSheetsTest, ANameEndingInAFullStopEndsTheSubtitleOnce)
{
    // The sheet is built directly, without a view. Its subtitle names the client by company, and
    // because that name already ends in a full stop, no second one is added.
    const AssignGroupsSheet sheet(*context, addClient(QStringLiteral("Eva"), QStringLiteral("Breza s.r.o.")), {});
    EXPECT_EQ(sheet.subtitleLabel()->text(), QStringLiteral("Vyber zákazky, ktoré patria klientovi Breza s.r.o."));
}

} // namespace
} // namespace tolm::test
