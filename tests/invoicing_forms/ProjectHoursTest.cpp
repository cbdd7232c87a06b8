/*
 * Checks how a project's tracked work sessions become billable hours, invoice lines and row
 * captions, and which of a client's projects are still offered for billing. A project belongs to a
 * client through group names. Whether it is billed comes from its paid flag and paid moment, or
 * from a ProjectBilling built over the stored documents. The later tests link projects to
 * documents by id and build ProjectBilling from storedDocuments() only after the change, so it
 * sees the documents as stored. FormsFixture supplies the store, the clock and the helpers that
 * create clients, projects, sessions and documents.
 */
#include "invoicing/forms/ProjectHours.h"

#include "invoicing/list/DocumentActions.h"
#include "model/UuidText.h"

#include "support/FormsFixture.h"

using namespace tolm;
using namespace tolm::test;

namespace {
using ProjectHours = FormsFixture;
}

// Sessions are summed before the conversion. Every row expects the seconds over 3600 taken up to
// the next hundredth: 3660 s is 1.0167 h and gives 1.02; 10 s is 0.0028 h and still gives 0.01;
// 1800+1800+18 = 3618 s is 1.005 h and gives 1.01. No sessions gives 0.
TEST_F(ProjectHours, TrackedSecondsBecomeHoursRoundedToHundredths)
{
    // Each row pairs the session durations in seconds with the expected hours.
    const std::pair<QList<double>, double> rows[] = {
        {{5400}, 1.5}, {{3660}, 1.02}, {{7290}, 2.03}, {{10}, 0.01}, {{}, 0}, {{1800, 1800, 18}, 1.01},
        {{17}, 0.01},  {{36}, 0.01},   {{54}, 0.02},
    };
    for (const auto &[sessions, hours] : rows) {
        // The 30 passed here comes back as the line's unit price. The project name becomes the
        // line's description.
        const ProjectPtr project = addProject(QStringLiteral("P"), QStringLiteral("G"), 30, sessions);
        EXPECT_EQ(billableHours(*project), hours) << sessions.size() << " sessions";
        const InvoiceLineItem line = projectLineItem(*project);
        EXPECT_EQ(line.quantity, hours);
        EXPECT_EQ(line.description, QStringLiteral("P"));
        EXPECT_EQ(line.unit, QStringLiteral("hod."));
        EXPECT_EQ(line.unitPrice, 30);
        EXPECT_FALSE(line.vatRate.has_value());
        EXPECT_FALSE(line.isHeader);
    }
    // A project created without a rate still yields a line, priced at 0.
    EXPECT_EQ(
        projectLineItem(*addProject(QStringLiteral("Bez sadzby"), QStringLiteral("G"), std::nullopt, {60})).unitPrice,
        0);
}

TEST_F(ProjectHours, AClientsUnbilledProjectsThroughItsGroups)
{
    // Only projects whose group is one of these two names are candidates.
    const ClientPtr client = addClient(QStringLiteral("Eva"), std::nullopt, {"Jar", "Leto"});
    const QDateTime paidAt(QDate(2025, 3, 2), QTime(18, 0));

    const ProjectPtr open = addProject(QStringLiteral("Otvorený"), QStringLiteral("Jar"), 40, {3600});
    const ProjectPtr paidWithNewWork = addProject(QStringLiteral("Zaplatený, nová práca"), QStringLiteral("Leto"), 40,
                                                  {3600, 3600, 1800, 900}); // 1–4 March
    // Paid at 2 March 18:00. Only the sessions after that moment, 1800 + 900 = 2700 s, are
    // expected to stay billable.
    paidWithNewWork->setIsPaid(true);
    paidWithNewWork->setPaidAt(paidAt);
    const ProjectPtr paidDone = addProject(QStringLiteral("Zaplatený"), QStringLiteral("Jar"), 40, {3600, 3600});
    paidDone->setIsPaid(true);
    paidDone->setPaidAt(paidAt);
    // A project that is paid but has no paid moment is expected to drop out entirely.
    const ProjectPtr paidNoMoment = addProject(QStringLiteral("Bez dátumu"), QStringLiteral("Jar"), 40, {3600});
    paidNoMoment->setIsPaid(true);
    // The next three fail the group match: another group, no group at all, and "JAR", which
    // differs from "Jar" only in case.
    addProject(QStringLiteral("Cudzia skupina"), QStringLiteral("Jeseň"), 40, {3600});
    addProject(QStringLiteral("Bez skupiny"), std::nullopt, 40, {3600});
    addProject(QStringLiteral("Veľké písmená"), QStringLiteral("JAR"), 40, {3600});
    // A session that started exactly at the payment moment belongs to the paid work.
    addSession(paidDone, paidAt, 600);

    // The result is expected in the order of this createdAt-sorted input.
    const auto all = context->fetch(Query<FCPProject>().orderBy(FCPProject::Column::createdAt));
    const QList<ProjectPtr> unpaid = unpaidProjects(*client, all);
    ASSERT_EQ(unpaid.size(), 2);
    EXPECT_EQ(unpaid.at(0), open);
    EXPECT_EQ(unpaid.at(1), paidWithNewWork);

    // Only the work after the payment is billed; the caption shows the whole project.
    EXPECT_EQ(billableSeconds(*paidWithNewWork), 2700);
    EXPECT_EQ(billableHours(*paidWithNewWork), 0.75);
    // The caption uses all 9900 s of the project, which is 2h 45m, and 2.75 h × 40 = 110.00, not
    // the 0.75 billable hours.
    EXPECT_EQ(projectRowCaption(*paidWithNewWork, QStringLiteral("€")), QStringLiteral("2h 45m · €110.00"));
    // Without a rate the caption is the duration alone: 600 s gives "10m".
    EXPECT_EQ(projectRowCaption(*addProject(QStringLiteral("Bez sadzby"), QStringLiteral("Jar"), std::nullopt, {600}),
                                QStringLiteral("€")),
              QStringLiteral("10m"));

    const ClientPtr unreadable = addClient(QStringLiteral("Pokazený"), std::nullopt, {});
    // Group names that do not parse as a list give no projects rather than a failure.
    unreadable->setAssignedGroupNamesJSON(QStringLiteral("{not a list"));
    EXPECT_TRUE(unpaidProjects(*unreadable, all).isEmpty());
}

TEST_F(ProjectHours, WhichDocumentsBillAProjectsHours)
{
    const ClientPtr client = addClient(QStringLiteral("Eva"), std::nullopt, {"Jar"});
    struct Row {
        InvoiceType type;
        bool offeredAgain;
    };
    // A document of each type links the project. Rows with offeredAgain set expect the full 3600 s
    // to stay billable.
    const Row rows[] = {
        {InvoiceType::invoice, false},
        {InvoiceType::proforma, false},
        {InvoiceType::quote, true},      // an offer bills nothing
        {InvoiceType::creditNote, true}, // nor does a credit note
    };
    for (const Row &row : rows) {
        // The project is named after the type's raw value, so a failing row names its type.
        const ProjectPtr project = addProject(rawValue(row.type), QStringLiteral("Jar"), 40, {3600});
        const InvoicePtr document = addDocument(row.type, QStringLiteral("D-") + rawValue(row.type), {});
        ASSERT_EQ(document->setLinkedProjectIds({uuidText(project->id())}), ListWrite::Written);
        // Built after the link is written, so this billing sees the new document.
        const ProjectBilling billing(storedDocuments());
        EXPECT_EQ(unpaidProjects(*client, {project}, billing).size(), row.offeredAgain ? 1 : 0)
            << rawValue(row.type).toStdString();
        EXPECT_EQ(billableSeconds(*project, billing), row.offeredAgain ? 3600 : 0) << rawValue(row.type).toStdString();
    }

    // A session still running when the invoice was made had none of its time on it.
    const ProjectPtr live = addProject(QStringLiteral("Beží"), QStringLiteral("Jar"), 40, {});
    // The session started 600 s before the invoice and is still open when the invoice links the
    // project.
    const SessionPtr running = WorkSession::create(live, clock.now().addSecs(-600));
    context->insert(running);
    const InvoicePtr invoice = addDocument(InvoiceType::invoice, QStringLiteral("F-live"), {});
    ASSERT_EQ(invoice->setLinkedProjectIds({uuidText(live->id())}), ListWrite::Written);
    // End and duration are set only after the invoice exists. All 1800 s are expected to stay
    // billable.
    running->setEndedAt(clock.now().addSecs(1200));
    running->setActiveDuration(1800);
    EXPECT_EQ(billableSeconds(*live, ProjectBilling(storedDocuments())), 1800);
}

// A credit note returns the hours for billing only when it takes back the project's line whole and
// names that same invoice. Each row changes the note in one way and expects the hours offered
// again or not.
TEST_F(ProjectHours, AnInvoiceACreditNoteTakesBackWholeBillsItsHoursNoMore)
{
    const ClientPtr client = addClient(QStringLiteral("Eva"), std::nullopt, {"Jar"});
    DocumentActions actions(*context, settings, clock);
    struct Row {
        const char *name;
        bool invoicePaid;
        std::function<void(Invoice &creditNote)> change; // what the user did to the credit note
        bool offeredAgain;
    };
    const Row rows[] = {
        {"credited whole", false, [](Invoice &) {}, true},
        {"paid, then credited whole", true, [](Invoice &) {}, true},
        {"only the other line credited", false,
         [](Invoice &note) {
             // The project's line was put first on the invoice, so this credits only the
             // consultation.
             QList<InvoiceLineItem> lines = note.lineItems();
             lines.removeFirst();
             ASSERT_EQ(note.setLineItems(lines), ListWrite::Written);
         },
         false},
        {"fewer hours credited", false,
         [](Invoice &note) {
             QList<InvoiceLineItem> lines = note.lineItems();
             // The project's line is 1 hour; crediting 0.5 of it leaves the hours billed.
             lines.first().quantity = 0.5;
             ASSERT_EQ(note.setLineItems(lines), ListWrite::Written);
         },
         false},
        {"credits another invoice", false,
         [](Invoice &note) { note.setRelatedInvoiceNumber(QStringLiteral("F2024001")); }, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ProjectPtr project = addProject(QString::fromUtf8(row.name), QStringLiteral("Jar"), 40, {3600});
        // The first line is the project's 3600 s as 1 hour at 40; the second is an unrelated
        // consultation.
        const InvoicePtr invoice = addDocument(InvoiceType::invoice, actions.nextDocumentNumber(InvoiceType::invoice),
                                               {projectLineItem(*project), line(QStringLiteral("Konzultácia"), 1, 50)});
        ASSERT_EQ(invoice->setLinkedProjectIds({uuidText(project->id())}), ListWrite::Written);
        ASSERT_TRUE(context->save());
        if (row.invoicePaid) {
            // Marking the invoice paid also marks the linked project paid, as the next assertion
            // requires. The credit note is still expected to release the hours.
            ASSERT_TRUE(actions.markPaid(*invoice, clock.now().toLocalTime().date()).isEmpty());
            ASSERT_TRUE(project->isPaid());
        }
        const DerivedDocument credit = actions.issueCreditNote(*invoice);
        ASSERT_TRUE(credit.document) << credit.error.toStdString();
        row.change(*credit.document);
        ASSERT_TRUE(context->save());

        const ProjectBilling billing(storedDocuments());
        EXPECT_EQ(unpaidProjects(*client, {project}, billing).size(), row.offeredAgain ? 1 : 0);
        EXPECT_EQ(billableSeconds(*project, billing), row.offeredAgain ? 3600 : 0);
        // When the hours are released, no document is reported as billing the project.
        EXPECT_EQ(billing.latestDocumentNumber(*project), row.offeredAgain ? QString() : invoice->number());

        // The credit note deleted, the invoice bills the hours again.
        ASSERT_TRUE(actions.deleteDocuments({credit.document}).isEmpty());
        // With the credit note gone, the invoice alone bills all 3600 s again.
        EXPECT_EQ(billableSeconds(*project, ProjectBilling(storedDocuments())), 0);
    }
}
