// The recurring pass: which templates are due, what the copy holds, numbering, the mail to the
// client, and what a failed save or a second pass must never do.
#include "invoicing/list/RecurringRun.h"
#include "EmailFixtures.h"
#include "invoicing/list/DocumentBlocks.h"
#include "invoicing/list/InvoiceEmailTexts.h"
#include "mail/EmailPrinters.h"
#include "mail/SmtpService.h"
#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/StoreQueries.h"
#include "model/UuidText.h"
#include "platform/TaskScheduler.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakePowerEvents.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "platform/fake/FakeUserNotifier.h"
#include "support/InterfaceLanguage.h"
#include "support/PdfTools.h"
#include "support/SmtpPeer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace tolm;

namespace {

// Every stored date in these tests is at noon, matching the sample invoice's dates.
QDateTime midday(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0));
}

// Each test gets its own store file in a temporary folder, an SMTP account with a keychain
// password, and the recording transport, so passes can mail without a network.
class RecurringRunTest : public ::testing::Test {
protected:
    RecurringRunTest()
    {
        // The constructor body runs after all members are built, so the folder already exists when
        // the store opens.
        context = openStore();
        SmtpSettings account;
        account.host = QStringLiteral("smtp.example.test");
        account.username = QStringLiteral("jana@example.test");
        // Host and user go to preferences. The password goes to the fake keychain under
        // SmtpService's own service and account names.
        account.save(preferences);
        keychain.setSecret(QLatin1String(SmtpService::kKeychainService), QLatin1String(SmtpService::kKeychainAccount),
                           QStringLiteral("heslo"));
        // From here on, the service's exchanges go to the transport, which answers success unless
        // it is given other answers.
        transport.install(smtp);
    }

    std::unique_ptr<ModelContext> openStore()
    {
        QString error;
        // Opening the same path again reads the file afresh, which tests use to check what was
        // written to disk.
        auto store = ModelContext::open(folder.filePath(QStringLiteral("test.store")), &error);
        EXPECT_TRUE(store) << error.toStdString();
        return store;
    }

    // A stored recurring template that was paid, linked and mailed itself, so that the copy shows
    // what it must not take over.
    InvoicePtr addTemplate(const std::optional<QDateTime> &next, const QString &frequency = QStringLiteral("monthly"),
                           const QString &number = QStringLiteral("F2024012"))
    {
        // Starts from the sample invoice. Of the fields set below, a copy must keep the notes,
        // language and lines, and drop the paid state, symbol, related number, linked projects and
        // mail log.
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
        // Inserted and saved, so the pass finds the template in the store.
        context->insert(recurring);
        EXPECT_TRUE(context->save());
        return recurring;
    }

    ClientPtr addClient(const InvoicePtr &recurring, const std::optional<QString> &email)
    {
        ClientPtr client = test::sampleClient(QStringLiteral("Žltý kôň"), email);
        context->insert(client);
        // The invoice points to the client by its id text, and the save stores both.
        recurring->setClientIdString(uuidText(client->id()));
        EXPECT_TRUE(context->save());
        return client;
    }

    // One pass at `now`, waited for to its end (mails included); the number of copies it issued.
    int runAt(const QDateTime &now, ModelContext *store = nullptr, SmtpService *sender = nullptr)
    {
        // The fake clock is set first because the pass reads the current time from it.
        clock.set(now);
        // Passes no scheduler or power events (the slots the wake test fills), so only this
        // explicit run() does any work.
        RecurringRun run(
            {store ? store : context.get(), &settings, sender ? sender : &smtp, &clock, nullptr, nullptr, &notifier});
        std::optional<int> issued;
        // finished carries the number of copies issued.
        QObject::connect(&run, &RecurringRun::finished, [&](int n) { issued = n; });
        EXPECT_TRUE(run.run());
        // Waits because mailing finishes after run() returns. The result is -1 if finished never
        // arrived.
        EXPECT_TRUE(test::waitUntil([&] { return issued.has_value(); }, 60000));
        return issued.value_or(-1);
    }

    // The stored documents that are not templates, in the order they were made.
    QList<InvoicePtr> copies(ModelContext *store = nullptr)
    {
        QList<InvoicePtr> result;
        // Templates are left out and the rest are sorted by number text, which matches issue order
        // only because these numbers share a prefix and a length.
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
    // The fake clock's start time; settings, declared after it, read this clock.
    FakeClock clock{QDateTime(QDate(2025, 3, 20), QTime(10, 0))};
    AppSettings settings{preferences, clock};
    FakeKeychain keychain;
    // Built from the preferences and keychain declared above it.
    SmtpService smtp{preferences, keychain, QtTaskScheduler::shared()};
    test::RecordingTransport transport;
    FakeUserNotifier notifier;
};

} // namespace

TEST_F(RecurringRunTest, ADueMonthlyTemplateIssuesOneCopyDatedAtItsNextDate)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    // The next date is the 15th and the run is on the 20th, so exactly one period is due.
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);

    const QList<InvoicePtr> issued = copies();
    ASSERT_EQ(issued.size(), 1);
    const Invoice &copy = *issued.first();
    // The first number of the year, since no other document is stored.
    EXPECT_EQ(copy.number(), QStringLiteral("F2025001"));
    EXPECT_EQ(copy.typeRaw(), QStringLiteral("invoice"));
    EXPECT_EQ(copy.issueDate(), midday(2025, 3, 15));
    EXPECT_EQ(copy.deliveryDate(), midday(2025, 3, 15));
    // The 15th plus 14 days is the 29th.
    EXPECT_EQ(copy.dueDate(), midday(2025, 3, 29)) << "14 days, the default payment term";
    EXPECT_EQ(copy.variableSymbol(), QStringLiteral("12025001"));
    EXPECT_EQ(copy.specificSymbol(), QString());
    EXPECT_FALSE(copy.isPaid());
    EXPECT_EQ(copy.paidAt(), std::nullopt);
    EXPECT_TRUE(copy.linkedProjectIds().isEmpty());
    EXPECT_EQ(copy.relatedInvoiceNumber(), QString());
    EXPECT_TRUE(copy.emailLog().isEmpty());
    EXPECT_FALSE(copy.isRecurringTemplate());
    EXPECT_EQ(copy.recurringFrequencyRaw(), QString());
    EXPECT_EQ(copy.recurringNextDate(), std::nullopt);
    // Created at the clock's current time, even though it is issued on the template's date.
    EXPECT_EQ(copy.createdAt(), clock.now());
    EXPECT_NE(copy.id(), recurring->id());
    EXPECT_EQ(copy.lineItems(), recurring->lineItems());
    EXPECT_EQ(copy.notes(), recurring->notes());
    EXPECT_EQ(copy.invoiceLanguage(), QStringLiteral("de"));
    EXPECT_EQ(copy.sellerName(), recurring->sellerName());
    EXPECT_EQ(copy.buyerName(), recurring->buyerName());
    EXPECT_EQ(copy.vatRate(), 20);

    // The template moves on one month from the issued date.
    EXPECT_EQ(recurring->recurringNextDate(), midday(2025, 4, 15));

    // Both the copy and the template's next date are in the file.
    const auto reopened = openStore();
    EXPECT_EQ(copies(reopened.get()).size(), 1);
    EXPECT_EQ(reopened->fetch(queries::recurringTemplates()).first()->recurringNextDate(), midday(2025, 4, 15));
}

TEST_F(RecurringRunTest, EveryMissedPeriodIsIssuedInOnePassInTheOrderOfTheirDates)
{
    const InvoicePtr later = addTemplate(midday(2025, 4, 1));
    const InvoicePtr earlier = addTemplate(midday(2025, 3, 15));
    // The earlier template gives four copies (the 15th of March to June) and the later one gives
    // three (the 1st of April to June), seven in all.
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 6, 20), QTime(9, 0))), 7);

    QList<std::pair<QString, QDateTime>> issued;
    for (const InvoicePtr &copy : copies())
        issued.append({copy->number(), copy->issueDate()});
    // Numbers follow issue dates across both templates, not one template after the other.
    EXPECT_EQ(issued, (QList<std::pair<QString, QDateTime>>{{"F2025001", midday(2025, 3, 15)},
                                                            {"F2025002", midday(2025, 4, 1)},
                                                            {"F2025003", midday(2025, 4, 15)},
                                                            {"F2025004", midday(2025, 5, 1)},
                                                            {"F2025005", midday(2025, 5, 15)},
                                                            {"F2025006", midday(2025, 6, 1)},
                                                            {"F2025007", midday(2025, 6, 15)}}));
    EXPECT_EQ(earlier->recurringNextDate(), midday(2025, 7, 15));
    EXPECT_EQ(later->recurringNextDate(), midday(2025, 7, 1));
    // Five minutes later nothing is due, because both next dates are in July.
    EXPECT_EQ(runAt(QDateTime(QDate(2025, 6, 20), QTime(9, 5))), 0);
}

TEST_F(RecurringRunTest, LaterTodayIsDueTomorrowIsNot)
{
    const InvoicePtr today = addTemplate(QDateTime(QDate(2025, 3, 20), QTime(23, 30)), QStringLiteral("weekly"));
    const InvoicePtr tomorrow = addTemplate(QDateTime(QDate(2025, 3, 21), QTime(0, 30)), QStringLiteral("weekly"));
    const InvoicePtr undated = addTemplate(std::nullopt);
    // Due times are compared by day. 23:30 today is due at 08:00, 00:30 tomorrow is not, and a
    // template with no next date never is.
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(8, 0))), 1);
    // Weekly means seven days on, at the same time of day.
    EXPECT_EQ(today->recurringNextDate(), QDateTime(QDate(2025, 3, 27), QTime(23, 30)));
    EXPECT_EQ(tomorrow->recurringNextDate(), QDateTime(QDate(2025, 3, 21), QTime(0, 30)));
    EXPECT_EQ(undated->recurringNextDate(), std::nullopt);
}

TEST_F(RecurringRunTest, ATemplateWithoutRecurrenceIssuesOnceOnly)
{
    // With an empty frequency, the template gives one copy and then has no next date.
    const InvoicePtr recurring = addTemplate(midday(2025, 1, 10), QString());
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);
    EXPECT_EQ(recurring->recurringNextDate(), std::nullopt);
    // Nothing is left to issue the next day.
    EXPECT_EQ(runAt(QDateTime(QDate(2025, 3, 21), QTime(10, 0))), 0);
}

TEST_F(RecurringRunTest, CopiesOfOneRunAreNumberedOneAfterTheOtherAndMoveNoCounter)
{
    // The counter stays at 5 while F2025007 is stored, so numbering follows the stored numbers,
    // not the counter.
    settings.invFCounter.set(5); // as earlier versions left it
    InvoicePtr stored = test::sampleInvoice();
    stored->setNumber(QStringLiteral("F2025007"));
    context->insert(stored);
    addTemplate(midday(2025, 3, 1));
    addTemplate(midday(2025, 3, 2));
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 2);
    const QList<InvoicePtr> issued = copies();
    ASSERT_EQ(issued.size(), 3);
    // Index 0 is the stored F2025007, and the two copies follow it as 8 and 9.
    EXPECT_EQ(issued[1]->number(), QStringLiteral("F2025008"));
    EXPECT_EQ(issued[2]->number(), QStringLiteral("F2025009"));
    // The pass leaves the counter as it found it.
    EXPECT_EQ(settings.invFCounter(), 5);
}

TEST_F(RecurringRunTest, AYearOfMonthlyCopiesIsNumberedWithoutAGapAcrossTheYearChange)
{
    struct Row {
        const char *layout;
        const char *templateNumber;
        QStringList copies; // April 2025 to March 2026
    };
    // Each template is the first of its series. The year-only layout restarts at 001 in the new
    // year; the year-month layout restarts at 001 every month.
    const Row rows[] = {
        {"PREFIX_YEAR_NUM",
         "F2025001",
         {"F2025002", "F2025003", "F2025004", "F2025005", "F2025006", "F2025007", "F2025008", "F2025009", "F2025010",
          "F2026001", "F2026002", "F2026003"}},
        {"PREFIX_YEAR_MONTH_NUM",
         "F202503001",
         {"F202504001", "F202505001", "F202506001", "F202507001", "F202508001", "F202509001", "F202510001",
          "F202511001", "F202512001", "F202601001", "F202602001", "F202603001"}},
    };
    for (const Row &row : rows) {
        // Each row starts from an empty store.
        for (const InvoicePtr &invoice : context->fetch(Query<Invoice>()))
            context->remove(invoice);
        ASSERT_TRUE(context->save());
        // The number layout that the copies of this row are expected to follow.
        settings.invNumberFormatRaw.set(QString::fromLatin1(row.layout));
        // The template is the first invoice of the series, issued on 15 March 2025.
        const InvoicePtr recurring =
            addTemplate(midday(2025, 4, 15), QStringLiteral("monthly"), QString::fromLatin1(row.templateNumber));
        // The issue date is set back one month so the series starts there, while the next date is
        // the month after.
        recurring->setIssueDate(midday(2025, 3, 15));
        ASSERT_TRUE(context->save());
        // Each copy on its day, as a program that runs all year issues it.
        QStringList numbers;
        for (int month = 0; month < 12; ++month) {
            // One run a month on the 15th at 09:00, each of which must issue exactly one copy.
            ASSERT_EQ(runAt(QDateTime(QDate(2025, 4, 15).addMonths(month), QTime(9, 0))), 1) << row.layout;
            // The last entry of the number-sorted list is the newest copy.
            numbers << copies().last()->number();
        }
        EXPECT_EQ(numbers, row.copies) << row.layout;
    }
}

TEST_F(RecurringRunTest, ALateCopyIsNumberedInTheStemOfItsOwnDate)
{
    for (const char *number : {"F2025004", "F2026001"}) {
        InvoicePtr stored = test::sampleInvoice();
        stored->setNumber(QString::fromLatin1(number));
        context->insert(stored);
    }
    // The template is due mid-December and the run is in early January, with F2026001 already
    // stored.
    addTemplate(midday(2025, 12, 15));
    ASSERT_EQ(runAt(QDateTime(QDate(2026, 1, 3), QTime(9, 0))), 1);
    const QList<InvoicePtr> all = copies();
    const auto copy = std::ranges::find_if(
        all, [](const InvoicePtr &invoice) { return invoice->issueDate() == midday(2025, 12, 15); });
    ASSERT_NE(copy, all.end());
    // The December copy follows F2025004 within its own year's numbers, even though a next-year
    // number already exists and the run happens in January.
    EXPECT_EQ((*copy)->number(), QStringLiteral("F2025005"));
    EXPECT_EQ((*copy)->variableSymbol(), QStringLiteral("12025005"));
}

TEST_F(RecurringRunTest, ACopyTakesNoSymbolAnotherDocumentHas)
{
    InvoicePtr stored = test::sampleInvoice();
    stored->setNumber(QStringLiteral("F/2025/001")); // numbered under another layout
    stored->setVariableSymbol(QStringLiteral("12025001"));
    context->insert(stored);
    addTemplate(midday(2025, 3, 15));
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);
    const QList<InvoicePtr> all = copies();
    const auto copy =
        std::ranges::find_if(all, [](const InvoicePtr &invoice) { return invoice->number() == "F2025001"; });
    ASSERT_NE(copy, all.end());
    // The copy's symbol must differ from the one the stored document already holds, even though
    // the copy's own number is F2025001.
    EXPECT_EQ((*copy)->variableSymbol(), QStringLiteral("112025001"));
}

TEST_F(RecurringRunTest, MonthlyCopiesKeepTheDayTheScheduleStartedOn)
{
    // The schedule starts on the 31st, its issue date, while the next date is already the 28th of
    // February.
    const InvoicePtr recurring = addTemplate(midday(2025, 2, 28));
    recurring->setIssueDate(midday(2025, 1, 31));
    ASSERT_TRUE(context->save());
    // A run on the 31st of May gives four copies.
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 5, 31), QTime(9, 0))), 4);
    QList<QDateTime> dates;
    for (const InvoicePtr &copy : copies())
        dates << copy->issueDate();
    // Each month takes the starting day, or its last day when it is shorter: 28, 31, 30 and 31.
    EXPECT_EQ(dates,
              (QList<QDateTime>{midday(2025, 2, 28), midday(2025, 3, 31), midday(2025, 4, 30), midday(2025, 5, 31)}));
    // June has 30 days, so the next date is the 30th, not the 28th carried over.
    EXPECT_EQ(recurring->recurringNextDate(), midday(2025, 6, 30));
}

TEST_F(RecurringRunTest, CopiesCarryNoDepositDeduction)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    // Two deduction lines, one with its own VAT rate; only the first line is an ordinary item.
    const QList<InvoiceLineItem> lines{
        test::line(QStringLiteral("Mesačný paušál"), 1, 500),
        test::line(QStringLiteral("Odpočet zálohy (ZF2025001)"), 1, -100),
        test::line(QStringLiteral("Odpočet zálohy (ZF2025002) – DPH 10 %"), 1, -50, 10.0)};
    ASSERT_EQ(recurring->setLineItems(lines), ListWrite::Written);
    ASSERT_TRUE(context->save());
    // The next date is the 15th of March and the run is on the 20th of April, so the March and
    // April copies are issued.
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 4, 20), QTime(9, 0))), 2);
    for (const InvoicePtr &copy : copies()) {
        // Copies keep only the ordinary line and drop every deduction.
        EXPECT_EQ(copy->lineItems(), QList<InvoiceLineItem>{lines.first()}) << copy->number().toStdString();
        EXPECT_EQ(copy->relatedInvoiceNumber(), QString());
    }
    EXPECT_EQ(recurring->lineItems(), lines) << "the template keeps its own deduction";
}

TEST_F(RecurringRunTest, ARunningProgramIssuesWhatFallsDueWhileItRunsAndAfterAWake)
{
    clock.set(QDateTime(QDate(2025, 3, 14), QTime(18, 30)));
    // A scheduler on the fake clock; advance() lets the given seconds pass on that clock and fires
    // whatever falls due.
    FakeTaskScheduler scheduler(clock);
    FakePowerEvents power;
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    RecurringRun run({context.get(), &settings, &smtp, &clock, &scheduler, &power, &notifier});
    // start() rather than run(), so the pass repeats on the scheduler and after wakes.
    run.start();
    EXPECT_TRUE(copies().isEmpty()) << "nothing is due on the evening before";

    // Overnight and into the next day the program keeps running.
    scheduler.advance(12 * 3600);
    // 18:30 plus 12 hours is 06:30 on the 15th, the copy's day, so the copy is issued although its
    // noon time has not yet come.
    ASSERT_EQ(copies().size(), 1);
    EXPECT_EQ(copies().first()->issueDate(), midday(2025, 3, 15));

    // A month later the computer goes to sleep shortly before midnight and wakes after it, between two
    // of the hourly looks: the copy of the new day comes shortly after the wake.
    scheduler.advance(clock.now().secsTo(QDateTime(QDate(2025, 4, 14), QTime(23, 50))));
    // Up to 23:50 on the day before, the April copy is not yet due.
    EXPECT_EQ(copies().size(), 1);
    // The clock jumps past midnight without the scheduler firing, as it does during sleep.
    clock.set(QDateTime(QDate(2025, 4, 15), QTime(0, 10)));
    power.wake();
    // The wake brings a look kAfterWakeSeconds later, which issues the day's copy.
    scheduler.advance(RecurringRun::kAfterWakeSeconds);
    ASSERT_EQ(copies().size(), 2);
    EXPECT_EQ(copies().last()->issueDate(), midday(2025, 4, 15));
    // The next date moves on to May.
    EXPECT_EQ(recurring->recurringNextDate(), midday(2025, 5, 15));
}

TEST_F(RecurringRunTest, TheCopyIsMailedToTheClientWithTheOwnAddressAsBlindCopyAndLogged)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    addClient(recurring, QStringLiteral("uctaren@zk.example"));
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);

    const QList<SmtpTransferRequest> sent = transport.sent();
    ASSERT_EQ(sent.size(), 1);
    // The account's own address is the second recipient, the blind copy.
    EXPECT_EQ(sent[0].recipients, QList<QString>({"uctaren@zk.example", "jana@example.test"}));
    // The subject header carries the subject as a UTF-8 base64 encoded word.
    EXPECT_TRUE(sent[0].message.contains("Subject: =?UTF-8?B?" +
                                         QStringLiteral("Faktúra: F2025001").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(sent[0].message.contains("filename=\"F2025001.pdf\""));
    // The blind copy is named to the server only, never in a header (the attached PDF's base64 may hold "Bcc").
    const QByteArray headers = "\r\n" + sent[0].message.left(sent[0].message.indexOf("\r\n\r\n"));
    // The CRLF put in front of the headers lets a Bcc line at the very start be caught as well.
    EXPECT_FALSE(headers.contains("\r\nBcc:")) << headers.toStdString();

    const InvoicePtr copy = copies().first();
    const QList<EmailLogEntry> log = copy->emailLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].email, QStringLiteral("uctaren@zk.example"));
    EXPECT_FALSE(log[0].isReminder);
    // The log entry on the copy has been saved.
    EXPECT_FALSE(context->hasChanges()) << "the log entry is saved";
    EXPECT_EQ(recurring->emailLog().size(), 1) << "the template's own log is not touched";
    // A successful send posts no notification.
    EXPECT_TRUE(notifier.posted().isEmpty());
}

TEST_F(RecurringRunTest, AMailThatFailsIsToldToTheUserWithTheDocumentAndTheReasonAndLogged)
{
    test::ScopedInterfaceLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.isLoaded());
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    addClient(recurring, QStringLiteral("uctaren@zk.example"));
    // The transport returns this failure for the first exchange only.
    const SmtpError refused = SmtpError::transferFailed(67, QStringLiteral("Login denied"));
    // Only the first exchange fails; any later ones would get the default answer.
    transport.answer({refused});
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);

    ASSERT_EQ(notifier.posted().size(), 1);
    const UserNotification told = notifier.posted().first();
    EXPECT_TRUE(told.title.contains(QStringLiteral("F2025001"))) << told.title.toStdString();
    EXPECT_TRUE(told.body.contains(QStringLiteral("uctaren@zk.example"))) << told.body.toStdString();
    // The reason as the e-mail sheet gives it, in the interface language: not the library's English.
    EXPECT_TRUE(told.body.contains(refused.description())) << told.body.toStdString();
    // The description is in German, the interface language.
    EXPECT_TRUE(refused.description().contains(QStringLiteral("Passwort"))) << refused.description().toStdString();
    EXPECT_FALSE(told.body.contains(QStringLiteral("Login denied"))) << told.body.toStdString();

    ASSERT_EQ(copies().size(), 1);
    const QList<EmailLogEntry> log = copies().first()->emailLog();
    ASSERT_EQ(log.size(), 1) << "the failed attempt is in the document's history";
    EXPECT_EQ(log[0].email, QStringLiteral("uctaren@zk.example"));
    // The failure stored in the log is that same description.
    EXPECT_EQ(log[0].failure, refused.description());
    EXPECT_FALSE(context->hasChanges()) << "and saved";
    const QList<SendingRow> rows = sendingHistory(*copies().first());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].failure, refused.description());
    // The history row, in German, names the failed send.
    EXPECT_EQ(rows[0].text, QStringLiteral("Rechnung konnte nicht gesendet werden an"));
}

TEST_F(RecurringRunTest, WithoutClientAddressOrAccountTheCopyIsIssuedButNotMailed)
{
    const InvoicePtr first = addTemplate(midday(2025, 3, 15));
    // The first template's client has no address, so its copy is issued but nothing is sent.
    addClient(first, std::nullopt);
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);

    const InvoicePtr second = addTemplate(midday(2025, 3, 16));
    addClient(second, QStringLiteral("uctaren@zk.example"));
    // An empty host means no account, so the second copy is not mailed either, even though its
    // client has an address.
    preferences.setValue(QStringLiteral("smtp.host"), QString());
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 1);

    // Neither run sent anything and neither copy has a log entry.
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
    // A second SQLite connection to the store file, beside the context's own.
    ASSERT_EQ(sqlite3_open(folder.filePath(QStringLiteral("test.store")).toUtf8().constData(), &db), SQLITE_OK);
    // The trigger makes every insert into the Invoice table abort.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON Invoice BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    // The pass issues zero copies when its save fails.
    EXPECT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 0))), 0);
    // The disk takes documents again (dropped before this test reads the store, whose reads would
    // hold the write lock).
    ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_TRUE(copies().isEmpty());
    // The next date stays where it was, so the next pass finds the template due again.
    EXPECT_EQ(recurring->recurringNextDate(), midday(2025, 3, 15));
    EXPECT_EQ(transport.sentCount(), 0);
    ASSERT_EQ(notifier.posted().size(), 1);
    // The failure is posted once, and since no copy exists, the template's number identifies it.
    EXPECT_TRUE(notifier.posted()[0].body.contains(QStringLiteral("F2024012"))) << "names the template";

    // Five minutes later on the same day, the copy is issued and mailed once.
    EXPECT_EQ(runAt(QDateTime(QDate(2025, 3, 20), QTime(10, 5))), 1);
    EXPECT_EQ(copies().size(), 1);
    EXPECT_EQ(transport.sentCount(), 1);
    EXPECT_EQ(recurring->recurringNextDate(), midday(2025, 4, 15));
}

TEST_F(RecurringRunTest, PassesNeverOverlap)
{
    const InvoicePtr recurring = addTemplate(midday(2025, 3, 15));
    addClient(recurring, QStringLiteral("uctaren@zk.example"));
    // From now on, each exchange waits inside install()'s function until release().
    transport.hold(true);
    // Passes only the store, settings, service and clock.
    RecurringRun run({context.get(), &settings, &smtp, &clock});
    std::optional<int> issued;
    QObject::connect(&run, &RecurringRun::finished, [&](int n) { issued = n; });
    ASSERT_TRUE(run.run());
    // run() has returned, but the mail is held, so the pass is still running.
    EXPECT_TRUE(run.isRunning()) << "its mail is still under way";
    // A second run() during the first is refused.
    EXPECT_FALSE(run.run());
    // Lets the held exchange finish.
    transport.release();
    ASSERT_TRUE(test::waitUntil([&] { return issued.has_value(); }));
    EXPECT_EQ(*issued, 1);
    EXPECT_FALSE(run.isRunning());
    transport.hold(false);
    issued.reset();
    // A new pass starts and finds nothing due, because the next date has moved on.
    ASSERT_TRUE(run.run());
    ASSERT_TRUE(test::waitUntil([&] { return issued.has_value(); }));
    EXPECT_EQ(*issued, 0);
    EXPECT_EQ(copies().size(), 1);
}

TEST_F(RecurringRunTest, ATemplateDueSinceLastMonthIsIssuedAndMailedToARealServerOnceAcrossStarts)
{
    test::SmtpPeer peer;
    QString error;
    // The test is skipped when the local peer cannot start.
    if (!peer.start(test::SmtpPeer::Mode::startTls, &error))
        GTEST_SKIP() << error.toStdString();
    // The account settings point at the peer, and the keychain holds the peer's password.
    peer.settings().save(preferences);
    keychain.setSecret(QLatin1String(SmtpService::kKeychainService), QLatin1String(SmtpService::kKeychainAccount),
                       QString::fromUtf8(test::SmtpPeer::kPassword));
    SmtpTransferLimits limits;
    // Lets the service trust the peer's certificate for STARTTLS.
    limits.caFile = peer.certificateFile();
    SmtpService realSmtp(preferences, keychain, QtTaskScheduler::shared(), limits);

    const InvoicePtr recurring = addTemplate(midday(2025, 3, 25));
    addClient(recurring, QStringLiteral("uctaren@zk.example"));
    // Due since the 25th of the month before, so one period is due on the 20th.
    ASSERT_EQ(runAt(QDateTime(QDate(2025, 4, 20), QTime(8, 30)), context.get(), &realSmtp), 1);

    const QList<QJsonObject> received = peer.messages();
    ASSERT_EQ(received.size(), 1);
    // The peer saw both the client and the account user as recipients.
    EXPECT_EQ(received[0]["rcptTos"].toArray(),
              QJsonArray({QStringLiteral("uctaren@zk.example"), QString::fromUtf8(test::SmtpPeer::kUser)}));
    const QJsonObject parsed = received[0]["parsed"].toObject();
    EXPECT_EQ(parsed["subject"].toString(), QStringLiteral("Faktúra: F2025001"));
    // No header is named Bcc, in any letter case.
    for (const QJsonValue name : parsed["headerNames"].toArray())
        EXPECT_NE(name.toString().toLower(), QStringLiteral("bcc"));
    const QJsonArray attachments = parsed["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0].toObject()["filename"].toString(), QStringLiteral("F2025001.pdf"));
    const QByteArray pdf = QByteArray::fromBase64(attachments[0].toObject()["data"].toString().toLatin1());
    // The decoded attachment begins with the PDF signature.
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The attachment is the copy's document: the mail program's bytes are a whole PDF that shows its
    // number (kept as a sample of what the client receives).
    const QString sample = test::artifactsDir(QStringLiteral("email")) + QStringLiteral("/recurring-F2025001.pdf");
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    // The text check runs only where the PDF tools are available.
    if (test::havePdfTools()) {
        EXPECT_TRUE(test::pdfText(sample).contains(QStringLiteral("F2025001")));
    }

    // The words of the e-mail sent by hand: who sends, how much, by when.
    const QString text = parsed["text"].toString();
    for (const QString &part : {QStringLiteral("F2025001"), QStringLiteral("1200.00 EUR"),
                                dueDateText(*copies().first()), QStringLiteral("Jana Nováková – strih")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();

    // The next start of the application: the store read afresh, nothing more is due.
    context.reset();
    // The context was reset first, so the store is closed before it is reopened.
    const auto restarted = openStore();
    const QList<InvoicePtr> issued = copies(restarted.get());
    ASSERT_EQ(issued.size(), 1);
    EXPECT_EQ(issued[0]->issueDate(), midday(2025, 3, 25));
    // Due 14 days after the 25th.
    EXPECT_EQ(issued[0]->dueDate(), midday(2025, 4, 8));
    ASSERT_EQ(issued[0]->emailLog().size(), 1);
    EXPECT_EQ(issued[0]->emailLog()[0].email, QStringLiteral("uctaren@zk.example"));
    // With the restarted store and the same real service, nothing is due and the peer gets no
    // second message.
    EXPECT_EQ(runAt(QDateTime(QDate(2025, 4, 20), QTime(9, 0)), restarted.get(), &realSmtp), 0);
    EXPECT_EQ(peer.messages().size(), 1);
    EXPECT_EQ(copies(restarted.get()).size(), 1);
}
