#include "BenchStore.h"

#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "model/WorkSession.h"

#include <QRandomGenerator>

namespace tolm::bench {

const QString &heavyStorePath()
{
    static const QString path = buildStore(QStringLiteral("bench.store"), [](ModelContext &store) {
        ModelContext *context = &store;
        QRandomGenerator random(7);
        QList<ProjectPtr> projects;
        for (int i = 0; i < kProjects; ++i) {
            auto project = FCPProject::create(QStringLiteral("Projekt %1").arg(i), QStringLiteral("Skupina %1").arg(i % 60),
                                              QStringLiteral("#336699"), i % 3 ? QStringLiteral("FCP") : QStringLiteral("Ps"),
                                              30, firstDay());
            context->insert(project);
            projects.append(project);
        }
        for (int i = 0; i < kSessions; ++i) {
            const QDateTime start = firstDay().addSecs(qint64(i) * kDays * 86400 / kSessions);
            const int seconds = 60 + int(random.bounded(7200));
            auto session = WorkSession::create(projects[int(random.bounded(kProjects))], start);
            session->setEndedAt(start.addSecs(seconds));
            session->setActiveDuration(seconds);
            if (i % 10 == 0)
                session->setNotes(QStringLiteral("poznámka %1").arg(i));
        }
        for (int i = 0; i < kClients; ++i) {
            auto client = Client::create(QStringLiteral("Klient %1").arg(i));
            client->setEmail(QStringLiteral("klient%1@example.sk").arg(i));
            (void)client->setAssignedGroupNames({QStringLiteral("Skupina %1").arg(i % 60)});
            context->insert(client);
        }
        for (int i = 0; i < kDocuments; ++i) {
            Invoice::Fields given;
            given.typeRaw = QStringLiteral("invoice");
            given.number = QStringLiteral("F2024%1").arg(i, 4, 10, QLatin1Char('0'));
            given.issueDate = firstDay().addDays(i * kDays / kDocuments);
            given.dueDate = given.issueDate.addDays(14);
            given.deliveryDate = given.issueDate;
            given.sellerName = QStringLiteral("Predajca");
            given.buyerName = QStringLiteral("Klient %1").arg(i % kClients);
            given.currency = QStringLiteral("EUR");
            auto document = Invoice::create(given);
            (void)document->setLineItems({{QUuid::createUuid(), QStringLiteral("Strih"), 10, QStringLiteral("h"), 30,
                                           false, std::nullopt}});
            context->insert(document);
        }
    });
    return path;
}

} // namespace tolm::bench
