/*
 * Holds the reports screen's state (report mode, range mode, custom dates, selected project ids,
 * folded jobs and the inactive section) and builds each mode's report from it on demand. Projects,
 * invoices and the money figures built from the invoices are read lazily and kept until the store
 * reports a change to their kind; every other result is computed again on each call from the
 * current period. Changes that move the period reset the selection to the projects active in it.
 * Each change of state ends with changed(), the cue to build the report again.
 */
#include "reports/ReportsScreenModel.h"

#include "model/AppSettings.h"
#include "model/Formatting.h"
#include "model/ModelContext.h"
#include "model/Numbers.h"
#include "platform/Clock.h"
#include "reports/FinanceFigures.h"
#include "reports/ReportSelection.h"

#include <QLocale>

#include <algorithm>

namespace tolm {

// Any value other than 1, 2 or 3 gives the time mode.
ReportMode reportModeFromValue(int value)
{
    switch (value) {
    case 1:
        return ReportMode::Finance;
    case 2:
        return ReportMode::Jobs;
    case 3:
        return ReportMode::Apps;
    default:
        return ReportMode::Time;
    }
}

ReportsScreenModel::ReportsScreenModel(const Services &services, const ReportCalendar &calendar, QObject *parent)
    : QObject(parent), m_s(services), m_calendar(calendar)
{
    // The custom range starts as the month up to today; if going back a month gives no valid date,
    // it starts today.
    const QDate today = m_calendar.dateOf(m_s.clock->now());
    const QDate monthAgo = today.addMonths(-1);
    m_customStartDate = monthAgo.isValid() ? monthAgo : today;
    m_customEndDate = today;
    connect(m_s.context, &ModelContext::changed, this, &ReportsScreenModel::storeChanged);
    // Only the currency and its symbol's position change texts built here; other settings keys
    // emit nothing.
    connect(m_s.settings, &AppSettings::changed, this, [this](const QString &key) {
        if (key == m_s.settings->currency.key() || key == m_s.settings->currencySymbolPositionRaw.key())
            emit changed();
    });
}

void ReportsScreenModel::storeChanged(RecordKinds kinds)
{
    // A project change drops the project cache; an invoice change drops the invoices and the money
    // figures built from them, so documentMoney rebuilds from the new list.
    if (kinds & RecordKind::Project)
        m_projectsRead = false;
    if (kinds & RecordKind::Invoice) {
        m_invoicesRead = false;
        m_money.reset();
    }
    // Sessions are not cached here, but a change to them still emits, because reports are rebuilt
    // from the store's data on each call.
    if (kinds & (RecordKind::Project | RecordKind::Session | RecordKind::Invoice))
        emit changed();
}

const QList<ProjectPtr> &ReportsScreenModel::projects() const
{
    if (!m_projectsRead) {
        // Newest first. Filled on first use, so the const accessor writes the cache.
        m_projects = m_s.context->fetch(Query<FCPProject>().orderBy(FCPProject::Column::createdAt, SortOrder::Descending));
        m_projectsRead = true;
    }
    return m_projects;
}

const QList<InvoicePtr> &ReportsScreenModel::invoices() const
{
    if (!m_invoicesRead) {
        m_invoices = m_s.context->fetch(Query<Invoice>().orderBy(Invoice::Column::createdAt, SortOrder::Descending));
        m_invoicesRead = true;
    }
    return m_invoices;
}

const DocumentMoney &ReportsScreenModel::documentMoney() const
{
    // Built on first use from invoices(), so it also fills the invoice cache.
    if (!m_money)
        m_money.emplace(invoices());
    return *m_money;
}

QString ReportsScreenModel::currencySymbol() const
{
    return m_s.settings->currencySymbol();
}

CurrencySymbolPosition ReportsScreenModel::position() const
{
    return m_s.settings->currencySymbolPosition();
}

void ReportsScreenModel::setReportMode(int mode)
{
    if (mode == m_reportMode)
        return;
    m_reportMode = mode;
    emit changed();
}

void ReportsScreenModel::setRangeMode(int mode)
{
    if (mode == m_rangeMode)
        return;
    m_rangeMode = mode;
    // A new range mode moves the period, so the selection is reset; the reset also emits changed.
    resetSelection();
}

void ReportsScreenModel::setCustomStartDate(QDate date)
{
    if (!date.isValid() || date == m_customStartDate)
        return;
    m_customStartDate = date;
    // Keeps the end on or after the start: a start on day 10 with the end on day 5 moves the end
    // to day 10.
    m_customEndDate = std::max(m_customEndDate, date);
    resetSelection();
}

void ReportsScreenModel::setCustomEndDate(QDate date)
{
    // An end before the start is raised to the start instead of being refused.
    date = std::max(date, m_customStartDate);
    if (!date.isValid() || date == m_customEndDate)
        return;
    m_customEndDate = date;
    resetSelection();
}

QDateTime ReportsScreenModel::customStart() const
{
    return m_calendar.startOfDay(m_customStartDate);
}

QDateTime ReportsScreenModel::customEnd() const
{
    // The last millisecond of the end day, taken as one millisecond before the next day's start,
    // so the whole day is included even when its length differs.
    return m_calendar.startOfDay(m_customEndDate.addDays(1)).addMSecs(-1);
}

ReportPeriod ReportsScreenModel::period() const
{
    return reportDateRange(m_rangeMode, customStart(), customEnd(), m_s.clock->now(), m_calendar);
}

PeriodActivity ReportsScreenModel::activity(const ReportPeriod &period) const
{
    return PeriodActivity(projects(), period, m_calendar);
}

void ReportsScreenModel::resetSelection()
{
    // The qualified call reaches the free function of the same name in ReportSelection, not this
    // method.
    m_selectedIDs = tolm::resetSelection(activity(period()));
    m_showInactive = false;
    emit changed();
}

void ReportsScreenModel::toggleActiveSelection()
{
    const QSet<QUuid> active = activity(period()).activeProjectIDs();
    // The sets are compared as a whole: if exactly the active projects are selected, the selection
    // is cleared; any other selection (more, fewer or none) becomes exactly the active ones.
    m_selectedIDs = m_selectedIDs == active ? QSet<QUuid>() : active;
    emit changed();
}

void ReportsScreenModel::toggleProjectSelection(const QUuid &id)
{
    // remove reports whether the id was present, so one call decides between removing and adding.
    if (!m_selectedIDs.remove(id))
        m_selectedIDs.insert(id);
    emit changed();
}

void ReportsScreenModel::toggleGroupSelection(const QString &jobName)
{
    // Only jobs with active projects can be toggled; a name not among them changes nothing and
    // emits nothing.
    for (const ReportGroup &group : activeGroups(activity(period()))) {
        if (group.name == jobName) {
            m_selectedIDs = tolm::toggleGroupSelection(m_selectedIDs, group.projects);
            emit changed();
            return;
        }
    }
}

void ReportsScreenModel::toggleGroupExpanded(const QString &jobName)
{
    // isGroupExpanded gives the state of a job never toggled, so the first click flips that state.
    m_expandedGroups.insert(jobName, !isGroupExpanded(jobName));
    emit changed();
}

void ReportsScreenModel::toggleInactiveSection()
{
    m_showInactive = !m_showInactive;
    emit changed();
}

TimeReport ReportsScreenModel::timeReport() const
{
    TimeReport report;
    report.period = period();
    const PeriodActivity activity = this->activity(report.period);
    report.daysInRange = daysInRange(report.period, m_calendar);
    const QString symbol = currencySymbol();
    const CurrencySymbolPosition position = this->position();
    const QString none = QStringLiteral("—");

    const double seconds = totalSeconds(activity, m_selectedIDs);
    const double earnings = totalEarnings(activity, m_selectedIDs);
    report.dayPoints = dayPoints(activity, m_selectedIDs);
    const std::optional<DayPoint> best = bestDay(report.dayPoints);
    // Hours per day over every day in the range, not only days with work; e.g. 36 000 seconds over
    // 5 days is 10 h / 5 = 2.0 h.
    const double average = seconds / 3600 / report.daysInRange;
    report.hours = {tr("Hodiny celkom"), durationShortText(seconds)};
    report.earnings = {tr("Zárobky"), earnings > 0 ? formatMoneyAmount(symbol, earnings, position) : none};
    // An average of 0.01 h or less shows the dash instead of 0.0h.
    report.average = {tr("Priemer / deň"), average > 0.01 ? fixedDecimalText(average, 1) + u'h' : none};
    report.bestDay = best ? StatCardText{QLocale().toString(best->date, QStringLiteral("ddd d.M.")),
                                         fixedDecimalText(best->hours, 1) + u'h'}
                          : StatCardText{tr("Najlepší deň"), none};

    const QSet<QUuid> active = activity.activeProjectIDs();
    // Counts only selected ids that still match a project, so ids of deleted projects are not
    // counted.
    const qsizetype selected = selectedProjects(projects(), m_selectedIDs).size();
    // Uses the same test as toggleActiveSelection, so the title names what a click will do.
    report.selectionButtonTitle = m_selectedIDs == active ? tr("Zrušiť výber") : tr("Vybrať aktívne");
    report.selectedCountText = tr("%n vybraných", nullptr, int(selected));
    report.rows = SelectionRows::build({&activity, m_selectedIDs, m_expandedGroups, m_showInactive, symbol, position});
    report.summaryCountText = tr("Vybrané projekty: %1").arg(selected);
    report.summaryTimeText = durationShortText(seconds);
    if (earnings > 0)
        report.summaryMoneyText = formatMoneyAmount(symbol, earnings, position);
    report.canExport = selected > 0;
    return report;
}

QList<BreakdownRow> ReportsScreenModel::jobRows() const
{
    return Breakdown::jobRows(groupPoints(activity(period())), currencySymbol(), position());
}

QList<BreakdownRow> ReportsScreenModel::appRows() const
{
    return Breakdown::appRows(appPoints(activity(period())));
}

FinanceReport ReportsScreenModel::financeReport() const
{
    FinanceReport report;
    const QDateTime now = m_s.clock->now();
    // The same now serves the period and the split of unpaid documents below, so both use one
    // moment.
    report.period = reportDateRange(m_rangeMode, customStart(), customEnd(), now, m_calendar);
    report.daysInRange = daysInRange(report.period, m_calendar);
    report.currencySymbol = currencySymbol();
    report.position = position();
    const auto money = [&report](double amount) {
        return formatMoney(report.currencySymbol, 2, amount, report.position);
    };
    const auto compact = [&report](double amount) {
        return compactAmount(amount, report.currencySymbol, report.position);
    };

    const FinanceFigures figures = financeFigures(invoices(), report.period, m_calendar, documentMoney());
    report.invoiced = {tr("Fakturované"), compact(figures.invoiced.total())};
    report.paid = {tr("Uhradené"), compact(figures.paidTotal)};
    report.unpaid = {tr("Neuhradené (obdobie)"), compact(figures.unpaidTotal)};
    report.vat = {tr("DPH celkom"), compact(figures.invoiced.vat)};
    report.showsVatLine = figures.invoiced.vat > 0;
    report.baseText = tr("Základ: %1").arg(money(figures.invoiced.subtotal));
    report.vatText = tr("DPH: %1").arg(money(figures.invoiced.vat));
    report.totalText = tr("Spolu: %1").arg(money(figures.invoiced.total()));

    report.hasDocuments = !figures.invoicesInRange.isEmpty();
    report.buckets = revenueBuckets(figures.invoicesInRange, report.daysInRange, report.period.start,
                                    report.period.end, m_calendar, documentMoney());

    // With no unpaid documents the count text stays empty.
    if (!figures.allUnpaidInvoices.isEmpty())
        report.documentCountText = tr("%n dokladov", nullptr, int(figures.allUnpaidInvoices.size()));
    const UnpaidSplit split = splitUnpaid(figures.allUnpaidInvoices, documentMoney(), now, m_calendar);
    for (const InvoicePtr &document : split.overdue)
        report.overdue.append(FinanceTexts::unpaidRow(*document, plainAmounts(*documentMoney().stillAsked(*document)), true, now, m_calendar, report.currencySymbol,
                                                      report.position));
    for (const InvoicePtr &document : split.upcoming)
        report.upcoming.append(FinanceTexts::unpaidRow(*document, plainAmounts(*documentMoney().stillAsked(*document)), false, now, m_calendar, report.currencySymbol,
                                                       report.position));
    report.overdueHeader = tr("Po splatnosti (%1)").arg(split.overdue.size());
    report.upcomingHeader = tr("Nadchádzajúce (%1)").arg(split.upcoming.size());
    report.showsUnpaidVat = figures.allUnpaid.vat > 0;
    report.unpaidBaseText = money(figures.allUnpaid.subtotal);
    report.unpaidVatText = money(figures.allUnpaid.vat);
    report.unpaidTotalText = money(figures.allUnpaid.total());

    // Amounts are added as they stand: say in which currency they are shown, and which documents of
    // another currency were added without conversion.
    const QString working = m_s.settings->currency();
    QStringList others;
    // Both the period's documents and all unpaid ones are scanned; a code found in both lists is
    // added once, and documents with no currency code are left out.
    for (const QList<InvoicePtr> *list : {&figures.invoicesInRange, &figures.allUnpaidInvoices}) {
        for (const InvoicePtr &document : *list) {
            const QString &code = document->currency();
            if (!code.isEmpty() && code != working && !others.contains(code))
                others.append(code);
        }
    }
    // Sorted, so the note lists the codes in the same order whatever the documents' order.
    others.sort();
    report.currencyNote = tr("Sumy v mene %1").arg(working);
    if (!others.isEmpty())
        report.currencyNote += u' ' + tr("· doklady v %1 sú zarátané bez prepočtu").arg(others.join(QStringLiteral(", ")));
    return report;
}

ExportRequest ReportsScreenModel::exportRequest() const
{
    return {selectedProjects(projects(), m_selectedIDs), period(), {}};
}

} // namespace tolm
