// The recurring pass: which templates are due, what the copy holds, numbering, the mail to the
// client, and what a failed save or a second pass must never do.
#include "invoicing/list/RecurringRun.h"
#include "EmailFixtures.h"
#include "mail/EmailPrinters.h"
#include "support/SmtpPeer.h"
#include "mail/SmtpService.h"
#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/StoreQueries.h"
#include "model/UuidText.h"
#include "platform/TaskScheduler.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace tolm;

namespace {

QDateTime midday(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0));
}

class RecurringRunTest : public ::testing::Test {
protected:
    RecurringRunTest()
    {
        context = openStore();
        SmtpSettings account;
        account.host = QStringLiteral("smtp.example.test");
        account.username = QStringLiteral("jana@example.test");
        account.save(preferences);
        keychain.setSecret(QLatin1String(SmtpService::kKeychainService), QLatin1String(SmtpService::kKeychainAccount),
                           QStringLiteral("heslo"));
        transport.install(smtp);
    }

    std::unique_ptr<ModelContext> openStore()
    {
        QString error;
        auto store = ModelContext::open(folder.filePath(QStringLiteral("test.store")), &error);
        EXPECT_TRUE(store) << error.toStdString();
        return store;
    }

    // A stored recurring template that was paid, linked and mailed itself, so that the copy shows
    // what it must not take over.
    InvoicePtr addTemplate(const std::optional<QDateTime> &next, const QString &frequency = QStringLiteral("monthly"),
                           const QString &number = QStringLiteral("F2024012"))
    {
        InvoicePtr recurring = test::sampleInvoice();
        recurring->setNumber(number);
        recurring->setIsRecurringTemplate(true);
        recurring->setRecurringFrequencyRaw(frequency);
        recurring->setRecurringNextDate(next);
        recurring->setIsPaid(true);
        recurring->setPaidAt(midday(2024, 12, 20));
        recurring->setSpecificSymbol(QStringLiteral("778"));
        recurring->setRelatedInvoiceNumber(QStringLiteral("ZF2024005"));
        recurring->setNotes(QStringLiteral("Mesačný paušál za strih"));
        recurring->setInvoiceLanguage(QStringLiteral("de"));
        (void)recurring->setLinkedProjectIds({uuidText(QUuid::createUuid())});
        (void)recurring->appendToEmailLog(
            {QUuid::createUuid(), QStringLiteral("old@example.test"), midday(2024, 12, 1), false});
        context->insert(recurring);
        EXPECT_TRUE(context->save());
        return recurring;
    }

    ClientPtr addClient(const InvoicePtr &recurring, const std::optional<QString> &email)
    {
        ClientPtr client = test::sampleClient(QStringLiteral("Žltý kôň"), email);
        context->insert(client);
        recurring->setClientIdString(uuidText(client->id()));
        EXPECT_TRUE(context->save());
        return client;
    }

    // One pass at `now`, waited for to its end (mails included); the number of copies it issued.
    int runAt(const QDateTime &now, ModelContext *store = nullptr, SmtpService *sender = nullptr)
    {
        clock.set(now);
        RecurringRun run({store ? store : context.get(), &settings, sender ? sender : &smtp, &clock});
        std::optional<int> issued;
        QObject::connect(&run, &RecurringRun::finished, [&](int n) { issued = n; });
        EXPECT_TRUE(run.run());
        EXPECT_TRUE(test::waitUntil([&] { return issued.has_value(); }, 60000));
        return issued.value_or(-1);
    }

    // The stored documents that are not templates, in the order they were made.
    QList<InvoicePtr> copies(ModelContext *store = nullptr)
    {
        QList<InvoicePtr> result;
        for (const InvoicePtr &invoice : (store ? store : context.get())->fetch(Query<Invoice>()))
            if (!invoice->isRecurringTemplate())
                result << invoice;
        std::sort(result.begin(), result.end(),
                  [](const InvoicePtr &a, const InvoicePtr &b) { return a->number() < b->number(); });
        return result;
    }

    QTemporaryDir folder;
    std::unique_ptr<ModelContext> context;
    MemoryPreferences preferences;
    FakeClock clock{QDateTime(QDate(2025, 3, 20), QTime(10, 0))};
    AppSettings settings{preferences, clock};
    FakeKeychain keychain;
    SmtpService smtp{preferences, keychain, QtTaskScheduler::shared()};
    test::RecordingTransport transport;
};

} // namespace

TEST_F(RecurringRunTest, ADueMonthlyTemplateIssuesOneCopyDatedAtItsNextDate)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);

    const QList<InvoicePtr> issued = copies();
    ASSERT_EQ(issued.size(), 1);
    const Invoice &copy = *issued.first();
    EXPECT_EQ(copy.number(), QStringLiteral("F2025001"));
    EXPECT_EQ(copy.typeRaw(), QStringLiteral("invoice"));
    EXPECT_EQ(copy.issueDate(), midday(2025, 3, 15));
    EXPECT_EQ(copy.deliveryDate(), midday(2025, 3, 15));
    EXPECT_EQ(copy.dueDate(), midday(2025, 3, 29)) << "14 days, the default payment term";
    EXPECT_EQ(copy.variableSymbol(), QStringLiteral("2025001"));
    EXPECT_EQ(copy.specificSymbol(), QString());
    EXPECT_FALSE(copy.isPaid());
    EXPECT_EQ(copy.paidAt(), std::nullopt);
    EXPECT_TRUE(copy.linkedProjectIds().isEmpty());
    EXPECT_EQ(copy.relatedInvoiceNumber(), QString());
    EXPECT_TRUE(copy.emailLog().isEmpty());
    EXPECT_FALSE(copy.isRecurringTemplate());
    EXPECT_EQ(copy.recurringFrequencyRaw(), QString());
    EXPECT_EQ(copy.recurringNextDate(), std::nullopt);
    EXPECT_EQ(copy.createdAt(), clock.now());
    EXPECT_NE(copy.id(), recurring->id());
    EXPECT_EQ(copy.lineItems(), recurring->lineItems());
    EXPECT_EQ(copy.notes(), recurring->notes());
    EXPECT_EQ(copy.invoiceLanguage(), QStringLiteral("de"));
    EXPECT_EQ(copy.sellerName(), recurring->sellerName());
    EXPECT_EQ(copy.buyerName(), recurring->buyerName());
    EXPECT_EQ(copy.vatRate(), 20);

    EXPECT_EQ(recurring->recurringNextDate(), midday(2025, 4, 15));
    EXPECT_EQ(settings.invFCounter(), 2);

    // Both the copy and the template's next date are in the file.
    const auto reopened = openStore();
    EXPECT_EQ(copies(reopened.get()).size(), 1);
    EXPECT_EQ(reopened->fetch(queries::recurringTemplates()).first()->recurringNextDate(), midday(2025, 4, 15));
}

TEST_F(RecurringRunTest, MissedPeriodsAreCaughtUpOnePerStart)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    const QDateTime june = QDateTime(QDate(2025, 6, 20), QTime(9, 0));
    for (const auto &[issuedOn, nextOn] :
         QList<std::pair<QDateTime, QDateTime>>{{midday(2025, 3, 15), midday(2025, 4, 15)},
                                                {midday(2025, 4, 15), midday(2025, 5, 15)},
                                                {midday(2025, 5, 15), midday(2025, 6, 15)},
                                                {midday(2025, 6, 15), midday(2025, 7, 15)}}) {
        ASSERT_EQ(runAt(june), 1);
        EXPECT_EQ(copies().last()->issueDate(), issuedOn);
        EXPECT_EQ(recurring->recurringNextDate(), nextOn);
    }
    EXPECT_EQ(runAt(june), 0);
    EXPECT_EQ(copies().size(), 4);
}

TEST_F(RecurringRunTest, LaterTodayIsDueTomorrowIsNot)
{
    const InvoicePtr today = addTemplate(QDateTime(QDate(2025, 3, 20), QTime(23, 30)), QStringLiteral("weekly"));
    const InvoicePtr tomorrow = addTemplate(QDateTime(QDate(2025, 3, 21), QTime(0, 30)), QStringLiteral("weekly"));
    const InvoicePtr undated = addTemplate(std::nullopt);
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(8, 0))), 1);
    EXPECT_EQ(today->recurringNextDate(), QDateTime(QDate(2025, 3, 27), QTime(23, 30)));
    EXPECT_EQ(tomorrow->recurringNextDate(), QDateTime(QDate(2025, 3, 21), QTime(0, 30)));
    EXPECT_EQ(undated->recurringNextDate(), std::nullopt);
}

TEST_F(RecurringRunTest, ATemplateWithoutRecurrenceIssuesOnceOnly)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 1, 10), QString());
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);
    EXPECT_EQ(recurring->recurringNextDate(), std::nullopt);
    EXPECT_EQ(runAt(QDateTime(QDate(2025, 3, 21), QTime(10, 0))), 0);
}

TEST_F(RecurringRunTest, CopiesOfOneRunAreNumberedOneAfterTheOtherAndEachAdvancesTheCounter)
{
    settings.invFCounter.set(5);
    InvoicePtr stored = test::sampleInvoice();
    stored->setNumber(QStringLiteral("F2025007"));
    context->insert(stored);
    addTemplate(midday(2025, 3, 1));
    addTemplate(midday(2025, 3, 2));
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 2);
    const QList<InvoicePtr> issued = copies();
    ASSERT_EQ(issued.size(), 3);
    EXPECT_EQ(issued[1]->number(), QStringLiteral("F2025008"));
    EXPECT_EQ(issued[2]->number(), QStringLiteral("F2025009"));
    EXPECT_EQ(settings.invFCounter(), 7);
}

TEST_F(RecurringRunTest, TheCopyIsMailedToTheClientWithTheOwnAddressAsBlindCopyAndLogged)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    addClient(recurring, QStringLiteral("uctaren@zk.example"));
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);

    const QList<SmtpTransferRequest> sent = transport.sent();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].recipients, QList<QString>({"uctaren@zk.example", "jana@example.test"}));
    EXPECT_TRUE(sent[0].message.contains("Subject: =?UTF-8?B?" +
                                         QStringLiteral("Faktúra F2025001").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(sent[0].message.contains("filename=\"F2025001.pdf\""));
    EXPECT_FALSE(sent[0].message.contains("Bcc"));

    const InvoicePtr copy = copies().first();
    const QList<EmailLogEntry> log = copy->emailLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].email, QStringLiteral("uctaren@zk.example"));
    EXPECT_FALSE(log[0].isReminder);
    EXPECT_FALSE(context->hasChanges()) << "the log entry is saved";
    EXPECT_EQ(recurring->emailLog().size(), 1) << "the template's own log is not touched";
}

TEST_F(RecurringRunTest, WithoutClientAddressOrAccountTheCopyIsIssuedButNotMailed)
{
    const InvoicePtr first = addTemplate(midday(2025, 3, 15));
    addClient(first, std::nullopt);
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);

    const InvoicePtr second = addTemplate(midday(2025, 3, 16));
    addClient(second, QStringLiteral("uctaren@zk.example"));
    preferences.setValue(QStringLiteral("smtp.host"), QString());
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);

    EXPECT_EQ(transport.sentCount(), 0);
    for (const InvoicePtr &copy : copies())
        EXPECT_TRUE(copy->emailLog().isEmpty());
}

TEST_F(RecurringRunTest, AFailedSaveIssuesAndMailsNothingAndTheNextStartTriesAgain)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    addClient(recurring, QStringLiteral("uctaren@zk.example"));
    // The disk refuses new documents (another connection adds a trigger that fails every insert).
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.filePath(QStringLiteral("test.store")).toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON Invoice BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    EXPECT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 0);
    // The disk takes documents again (dropped before this test reads the store, whose reads would
    // hold the write lock).
    ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_EQ(recurring->recurringNextDate(), midday(2025, 3, 15));
    EXPECT_EQ(settings.invFCounter(), 1);
    EXPECT_EQ(transport.sentCount(), 0);

    EXPECT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 5))), 1);
    EXPECT_EQ(copies().size(), 1);
    EXPECT_EQ(transport.sentCount(), 1);
    EXPECT_EQ(recurring->recurringNextDate(), midday(2025, 4, 15));
}

TEST_F(RecurringRunTest, PassesNeverOverlap)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    addClient(recurring, QStringLiteral("uctaren@zk.example"));
    transport.hold(true);
    RecurringRun run({context.get(), &settings, &smtp, &clock});
    std::optional<int> issued;
    QObject::connect(&run, &RecurringRun::finished, [&](int n) { issued = n; });
    ASSERT_TRUE(run.run());
    EXPECT_TRUE(run.isRunning()) << "its mail is still under way";
    EXPECT_FALSE(run.run());
    transport.release();
    ASSERT_TRUE(test::waitUntil([&] { return issued.has_value(); }));
    EXPECT_EQ(*issued, 1);
    EXPECT_FALSE(run.isRunning());
    transport.hold(false);
    issued.reset();
    ASSERT_TRUE(run.run());
    ASSERT_TRUE(test::waitUntil([&] { return issued.has_value(); }));
    EXPECT_EQ(*issued, 0);
    EXPECT_EQ(copies().size(), 1);
}

TEST_F(RecurringRunTest, ATemplateDueSinceLastMonthIsIssuedAndMailedToARealServerOnceAcrossStarts)
{
    test::SmtpPeer peer;
    QString error;
    if (!peer.start(test::SmtpPeer::Mode::startTls, &error))
        GTEST_SKIP() << error.toStdString();
    peer.settings().save(preferences);
    keychain.setSecret(QLatin1String(SmtpService::kKeychainService), QLatin1String(SmtpService::kKeychainAccount),
                       QString::fromUtf8(test::SmtpPeer::kPassword));
    SmtpTransferLimits limits;
    limits.caFile = peer.certificateFile();
    SmtpService realSmtp(preferences, keychain, QtTaskScheduler::shared(), limits);

    const InvoicePtr recurring = addTemplate(midday(2025, 3, 25));
    addClient(recurring, QStringLiteral("uctaren@zk.example"));
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 4, 20), QTime(8, 30)), context.get(), &realSmtp), 1);

    const QList<QJsonObject> received = peer.messages();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0]["rcptTos"].toArray(),
              QJsonArray({QStringLiteral("uctaren@zk.example"), QString::fromUtf8(test::SmtpPeer::kUser)}));
    const QJsonObject parsed = received[0]["parsed"].toObject();
    EXPECT_EQ(parsed["subject"].toString(), QStringLiteral("Faktúra F2025001"));
    for (const QJsonValue name : parsed["headerNames"].toArray())
        EXPECT_NE(name.toString().toLower(), QStringLiteral("bcc"));
    const QJsonArray attachments = parsed["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0].toObject()["filename"].toString(), QStringLiteral("F2025001.pdf"));
    const QByteArray pdf = QByteArray::fromBase64(attachments[0].toObject()["data"].toString().toLatin1());
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The attachment is the copy's document: the mail program's bytes are a whole PDF that shows its
    // number (kept as a sample of what the client receives).
    const QString sample = test::artifactsDir(QStringLiteral("email")) + QStringLiteral("/recurring-F2025001.pdf");
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    if (test::havePdfTools()) {
        EXPECT_TRUE(test::pdfText(sample).contains(QStringLiteral("F2025001")));
    }

    // The next start of the application: the store read afresh, nothing more is due.
    context.reset();
    const auto restarted = openStore();
    const QList<InvoicePtr> issued = copies(restarted.get());
    ASSERT_EQ(issued.size(), 1);
    EXPECT_EQ(issued[0]->issueDate(), midday(2025, 3, 25));
    EXPECT_EQ(issued[0]->dueDate(), midday(2025, 4, 8));
    ASSERT_EQ(issued[0]->emailLog().size(), 1);
    EXPECT_EQ(issued[0]->emailLog()[0].email, QStringLiteral("uctaren@zk.example"));
    EXPECT_EQ(runAt(QDateTime(QDate(2025, 4, 20), QTime(9, 0)), restarted.get(), &realSmtp), 0);
    EXPECT_EQ(peer.messages().size(), 1);
    EXPECT_EQ(copies(restarted.get()).size(), 1);
}
