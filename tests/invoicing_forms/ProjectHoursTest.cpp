#include "invoicing/forms/ProjectHours.h"

#include "model/UuidText.h"

#include "support/FormsFixture.h"

using namespace tolm;
using namespace tolm::test;

namespace {
using ProjectHours = FormsFixture;
}

TEST_F(ProjectHours, TrackedSecondsBecomeHoursRoundedToHundredths)
{
    const std::pair<QList<double>, double> rows[] = {
        {{5400}, 1.5}, {{3660}, 1.02}, {{7290}, 2.03}, {{10}, 0.01}, {{}, 0}, {{1800, 1800, 18}, 1.01},
        {{17}, 0.01},  {{36}, 0.01},   {{54}, 0.02},
    };
    for (const auto &[sessions, hours] : rows) {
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
    EXPECT_EQ(
        projectLineItem(*addProject(QStringLiteral("Bez sadzby"), QStringLiteral("G"), std::nullopt, {60})).unitPrice,
        0);
}

TEST_F(ProjectHours, AClientsUnbilledProjectsThroughItsGroups)
{
    const ClientPtr client = addClient(QStringLiteral("Eva"), std::nullopt, {"Jar", "Leto"});
    const QDateTime paidAt(QDate(2025, 3, 2), QTime(18, 0));

    const ProjectPtr open = addProject(QStringLiteral("Otvorený"), QStringLiteral("Jar"), 40, {3600});
    const ProjectPtr paidWithNewWork = addProject(QStringLiteral("Zaplatený, nová práca"), QStringLiteral("Leto"), 40,
                                                  {3600, 3600, 1800, 900}); // 1–4 March
    paidWithNewWork->setIsPaid(true);
    paidWithNewWork->setPaidAt(paidAt);
    const ProjectPtr paidDone = addProject(QStringLiteral("Zaplatený"), QStringLiteral("Jar"), 40, {3600, 3600});
    paidDone->setIsPaid(true);
    paidDone->setPaidAt(paidAt);
    const ProjectPtr paidNoMoment = addProject(QStringLiteral("Bez dátumu"), QStringLiteral("Jar"), 40, {3600});
    paidNoMoment->setIsPaid(true);
    addProject(QStringLiteral("Cudzia skupina"), QStringLiteral("Jeseň"), 40, {3600});
    addProject(QStringLiteral("Bez skupiny"), std::nullopt, 40, {3600});
    addProject(QStringLiteral("Veľké písmená"), QStringLiteral("JAR"), 40, {3600});
    // A session that started exactly at the payment moment belongs to the paid work.
    addSession(paidDone, paidAt, 600);

    const auto all = context->fetch(Query<FCPProject>().orderBy(FCPProject::Column::createdAt));
    const QList<ProjectPtr> unpaid = unpaidProjects(*client, all);
    ASSERT_EQ(unpaid.size(), 2);
    EXPECT_EQ(unpaid.at(0), open);
    EXPECT_EQ(unpaid.at(1), paidWithNewWork);

    // Only the work after the payment is billed; the caption shows the whole project.
    EXPECT_EQ(billableSeconds(*paidWithNewWork), 2700);
    EXPECT_EQ(billableHours(*paidWithNewWork), 0.75);
    EXPECT_EQ(projectRowCaption(*paidWithNewWork, QStringLiteral("€")), QStringLiteral("2h 45m · €110.00"));
    EXPECT_EQ(projectRowCaption(*addProject(QStringLiteral("Bez sadzby"), QStringLiteral("Jar"), std::nullopt, {600}),
                                QStringLiteral("€")),
              QStringLiteral("10m"));

    const ClientPtr unreadable = addClient(QStringLiteral("Pokazený"), std::nullopt, {});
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
    const Row rows[] = {
        {InvoiceType::invoice, false},
        {InvoiceType::proforma, false},
        {InvoiceType::quote, true},      // an offer bills nothing
        {InvoiceType::creditNote, true}, // nor does a credit note
    };
    for (const Row &row : rows) {
        const ProjectPtr project = addProject(rawValue(row.type), QStringLiteral("Jar"), 40, {3600});
        const InvoicePtr document = addDocument(row.type, QStringLiteral("D-") + rawValue(row.type), {});
        ASSERT_EQ(document->setLinkedProjectIds({uuidText(project->id())}), ListWrite::Written);
        const ProjectBilling billing(storedDocuments());
        EXPECT_EQ(unpaidProjects(*client, {project}, billing).size(), row.offeredAgain ? 1 : 0)
            << rawValue(row.type).toStdString();
        EXPECT_EQ(billableSeconds(*project, billing), row.offeredAgain ? 3600 : 0) << rawValue(row.type).toStdString();
    }

    // A session still running when the invoice was made had none of its time on it.
    const ProjectPtr live = addProject(QStringLiteral("Beží"), QStringLiteral("Jar"), 40, {});
    const SessionPtr running = WorkSession::create(live, clock.now().addSecs(-600));
    context->insert(running);
    const InvoicePtr invoice = addDocument(InvoiceType::invoice, QStringLiteral("F-live"), {});
    ASSERT_EQ(invoice->setLinkedProjectIds({uuidText(live->id())}), ListWrite::Written);
    running->setEndedAt(clock.now().addSecs(1200));
    running->setActiveDuration(1800);
    EXPECT_EQ(billableSeconds(*live, ProjectBilling(storedDocuments())), 1800);
}
