#include "shell/GoalBarModel.h"

#include "model/AppSettings.h"
#include "model/DocumentMoney.h"
#include "model/DocumentTotals.h"
#include "model/Invoice.h"
#include "model/ModelContext.h"
#include "platform/Clock.h"

namespace tolm {

GoalBarModel::GoalBarModel(AppSettings &settings, const Clock &clock, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock)
{
    connect(&settings, &AppSettings::changed, this, [this](const QString &key) {
        if (key == m_settings.showGoalBar.key() || key == m_settings.annualGoalTarget.key() ||
            key == m_settings.goalExcludeVAT.key() || key == m_settings.currency.key())
            emit changed();
    });
}

void GoalBarModel::setDocumentSource(DocumentSource source)
{
    m_source = std::move(source);
    emit changed();
}

void GoalBarModel::setStore(ModelContext &context)
{
    const Clock &clock = m_clock;
    setDocumentSource([&context, &clock] {
        // Only this year's documents can count; the year is that of the local calendar.
        const int year = clock.now().date().year();
        const QList<std::shared_ptr<Invoice>> invoices = context.fetch(
            Query<Invoice>()
                .where(Invoice::Column::issueDate, Compare::GreaterOrEqual, QDate(year, 1, 1).startOfDay())
                .where(Invoice::Column::issueDate, Compare::Less, QDate(year + 1, 1, 1).startOfDay()));
        // Each sale counts once, as in the documents' cards and the reports: tax documents only (a
        // proforma asks for a deposit, which its tax document counts), a final invoice net of a
        // deposit counted there, a credit note as the credit it states.
        const DocumentMoney money(context.fetch(Query<Invoice>()));
        QList<GoalDocument> documents;
        documents.reserve(invoices.size());
        for (const auto &invoice : invoices) {
            if (const std::optional<MoneyCents> counted = money.counted(*invoice))
                documents.append({invoice->typeRaw(), invoice->issueDate().toLocalTime().date(),
                                  DocumentTotals::amount(counted->net), DocumentTotals::amount(counted->vat)});
        }
        return documents;
    });
    connect(&context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        if (kinds & RecordKind::Invoice)
            emit changed();
    });
}

bool GoalBarModel::visible() const
{
    return goalBarVisible(m_settings.showGoalBar(), m_settings.annualGoalTarget());
}

GoalFigures GoalBarModel::figures() const
{
    const QList<GoalDocument> documents = m_source ? m_source() : QList<GoalDocument>();
    return goalFigures(documents, m_clock.now().date().year(), m_settings.goalExcludeVAT(),
                       m_settings.annualGoalTarget(), m_settings.currency());
}

void GoalBarModel::refresh()
{
    emit changed();
}

} // namespace tolm
