/*
 * A fixture for form tests: a fresh store file in a temporary folder, settings of a VAT payer and
 * helpers that add records. Each helper inserts a client, a project with its sessions, a session
 * or a document and saves at once, so later fetches and other connections see it. runSql opens a
 * second SQLite connection to the same file and installs triggers that abort inserts or updates of
 * Invoice rows, so a save fails as it would on a full disk. Dates are fixed in March 2025 so that
 * the output stays the same from run to run.
 */
#include "support/FormsFixture.h"

#include "model/StoreQueries.h"
#include "model/UuidText.h"

#include <sqlite3.h>

namespace tolm::test {

FormsFixture::FormsFixture()
{
    QString error;
    // On failure `error` is filled and shown with the failed expectation.
    context = ModelContext::open(dir.filePath(QStringLiteral("forms.store")), &error);
    EXPECT_TRUE(context) << error.toStdString();
    // addDocument copies the seller name, VAT rate and payer flag from these settings.
    settings.companyName.set(QStringLiteral("Štúdio Nova s.r.o."));
    settings.invoiceAddress.set(QStringLiteral("Hlavná 12, Bratislava, 811 01"));
    settings.invoiceICO.set(QStringLiteral("12345678"));
    settings.invoiceDIC.set(QStringLiteral("2023456789"));
    settings.invoiceICDPH.set(QStringLiteral("SK2023456789"));
    settings.invoiceIBAN.set(QStringLiteral("SK31 1200 0000 1987 4263 7541"));
    settings.invoiceIsVatPayer.set(true);
    settings.invoiceVatRate.set(20.0);
}

ClientPtr FormsFixture::addClient(const QString &name, const std::optional<QString> &company, const QStringList &groups,
                                  const QDateTime &createdAt)
{
    // The client is stamped by the fixture's fake clock.
    ClientPtr client = Client::create(name, clock);
    client->setCompanyName(company);
    // The invalid default keeps the creation time the clock gave.
    if (createdAt.isValid())
        client->setCreatedAt(createdAt);
    (void)client->setAssignedGroupNames(groups);
    context->insert(client);
    EXPECT_TRUE(context->save());
    return client;
}

ProjectPtr FormsFixture::addProject(const QString &name, const std::optional<QString> &group,
                                    std::optional<double> rate, const QList<double> &sessionSeconds)
{
    // The colour, the "FCP" text and the 0 are the same for every project; the creation time is
    // the clock's.
    ProjectPtr project =
        FCPProject::create(name, group, QStringLiteral("#3366CC"), QStringLiteral("FCP"), 0, clock.now());
    project->setHourlyRate(rate);
    context->insert(project);
    // Sessions start at 09:00, one day apart from 1 March. For example, {3600, 1800} gives 1 March
    // 9:00–10:00 and 2 March 9:00–9:30.
    QDateTime start(QDate(2025, 3, 1), QTime(9, 0));
    for (double seconds : sessionSeconds) {
        addSession(project, start, seconds);
        start = start.addDays(1);
    }
    EXPECT_TRUE(context->save());
    return project;
}

void FormsFixture::addSession(const ProjectPtr &project, const QDateTime &start, double seconds)
{
    SessionPtr session = WorkSession::create(project, start);
    // The end time drops fractional seconds while the active duration keeps them. For example,
    // 90.5 gives an end of 9:01:30 and an active duration of 90.5.
    session->setEndedAt(start.addSecs(qint64(seconds)));
    session->setActiveDuration(seconds);
    context->insert(session);
    EXPECT_TRUE(context->save());
}

InvoicePtr FormsFixture::addDocument(InvoiceType type, const QString &number, const QList<InvoiceLineItem> &lines,
                                     const ClientPtr &client, bool paid)
{
    Invoice::Fields fields;
    fields.typeRaw = rawValue(type);
    fields.number = number;
    // Issue date 1 March and due date 15 March, both at noon. The delivery date equals the issue
    // date.
    fields.issueDate = QDateTime(QDate(2025, 3, 1), QTime(12, 0));
    fields.dueDate = QDateTime(QDate(2025, 3, 15), QTime(12, 0));
    fields.deliveryDate = fields.issueDate;
    fields.sellerName = settings.companyName();
    fields.isVatPayer = settings.invoiceIsVatPayer();
    fields.vatRate = settings.invoiceVatRate();
    fields.currency = settings.currency();
    fields.variableSymbol = number;
    // Without a client, the document has an empty client id and a fixed buyer name.
    fields.clientIdString = client ? uuidText(client->id()) : QString();
    fields.buyerName = client ? client->name() : QStringLiteral("Ján Kupec");
    InvoicePtr document = Invoice::create(fields, clock);
    // Lines that are not Written fail the expectation, but the document is still stored.
    EXPECT_EQ(document->setLineItems(lines), ListWrite::Written);
    document->setIsPaid(paid);
    context->insert(document);
    EXPECT_TRUE(context->save());
    return document;
}

void FormsFixture::runSql(const char *sql)
{
    // A second connection to the same file, as another program would have.
    sqlite3 *db = nullptr;
    // The same file the fixture's context has open.
    ASSERT_EQ(sqlite3_open(dir.filePath(QStringLiteral("forms.store")).toUtf8().constData(), &db), SQLITE_OK);
    char *message = nullptr;
    // SQLite allocates the error text; sqlite3_free below releases it and accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

void FormsFixture::refuseNewDocuments()
{
    // The trigger stays in the file, so every later insert into Invoice aborts with the message
    // "disk full", whichever connection makes it.
    runSql("CREATE TRIGGER refuse_documents BEFORE INSERT ON Invoice BEGIN SELECT RAISE(ABORT, 'disk full'); END");
}

void FormsFixture::refuseDocumentChanges()
{
    // Updates of existing Invoice rows abort in the same way, while inserts still succeed.
    runSql("CREATE TRIGGER refuse_changes BEFORE UPDATE ON Invoice BEGIN SELECT RAISE(ABORT, 'disk full'); END");
}

InvoiceLineItem FormsFixture::line(const QString &description, double quantity, double unitPrice,
                                   std::optional<double> vatRate)
{
    InvoiceLineItem item;
    // A new id on every call, so two identical lines still differ.
    item.id = QUuid::createUuid();
    item.description = description;
    item.quantity = quantity;
    item.unit = QStringLiteral("hod.");
    item.unitPrice = unitPrice;
    item.vatRate = vatRate;
    return item;
}

InvoiceLineItem FormsFixture::heading(const QString &text)
{
    // A heading is a line of quantity 1 and price 0 with the header flag set.
    InvoiceLineItem item = line(text, 1, 0);
    item.isHeader = true;
    return item;
}

QList<InvoicePtr> FormsFixture::storedDocuments()
{
    // Fetches from the store, not from memory, ordered by creation time.
    return context->fetch(Query<Invoice>().orderBy(Invoice::Column::createdAt));
}

} // namespace tolm::test
