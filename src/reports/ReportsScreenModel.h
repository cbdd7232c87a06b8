#pragma once

#include "model/CurrencySymbolPosition.h"
#include "model/DocumentMoney.h"
#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "model/Record.h"
#include "reports/Breakdown.h"
#include "reports/ExportRequest.h"
#include "reports/FinanceDisplay.h"
#include "reports/PeriodActivity.h"
#include "reports/ReportCalendar.h"
#include "reports/ReportPeriod.h"
#include "reports/RevenueBuckets.h"
#include "reports/SelectionRows.h"
#include "reports/TimeStatistics.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>

namespace tolm {

class AppSettings;
class Clock;
class ModelContext;

// The report modes of the screen and its period choices (every other value of either counts as the
// first of them, and as a custom period).
enum class ReportMode { Time = 0, Finance = 1, Jobs = 2, Apps = 3 };
ReportMode reportModeFromValue(int value);

// One stat card: its caption and its figure.
struct StatCardText {
    QString label;
    QString value;
    friend bool operator==(const StatCardText &, const StatCardText &) = default;
};

// Everything the time mode shows, over the selected projects and the period.
struct TimeReport {
    ReportPeriod period;
    int daysInRange = 1;
    StatCardText hours, earnings, average, bestDay;
    QList<DayPoint> dayPoints;
    QString selectionButtonTitle; // "Zrušiť výber" / "Vybrať aktívne"
    QString selectedCountText;    // "3 vybrané"
    QList<SelectionRow> rows;
    QString summaryCountText; // "Vybrané projekty: 3"
    QString summaryTimeText;
    QString summaryMoneyText; // empty unless there are earnings
    bool canExport = false;
};

// Everything the finance mode shows: documents issued in the period, and every unpaid one.
struct FinanceReport {
    ReportPeriod period;
    int daysInRange = 1;
    QString currencySymbol;
    CurrencySymbolPosition position = CurrencySymbolPosition::before;
    QString currencyNote; // which currency the amounts are shown in, and which were added unconverted
    StatCardText invoiced, paid, unpaid, vat;
    bool showsVatLine = false;
    QString baseText, vatText, totalText; // "Základ: €100.00", "DPH: €20.00", "Spolu: €120.00"
    bool hasDocuments = false;            // documents issued in the period (else the chart's placeholder)
    QList<RevenueBucket> buckets;
    QString documentCountText; // "4 doklady"; empty when nothing waits for payment
    QList<UnpaidRowContent> overdue;
    QList<UnpaidRowContent> upcoming;
    QString overdueHeader;  // "Po splatnosti (2)"
    QString upcomingHeader; // "Nadchádzajúce (2)"; shown only below overdue documents
    bool showsUnpaidVat = false;
    QString unpaidBaseText, unpaidVatText, unpaidTotalText;
};

// The reports screen's state and figures. It keeps what the user chose (mode, period, selection, folded
// jobs, the open section of inactive projects); every figure is computed afresh from the store when
// asked for, with the current moment as the end of the fixed periods. `changed` says that what the
// screen shows may differ: the store changed (the tracking engine's sessions included), a setting of
// the money texts changed, or the user changed something.
class ReportsScreenModel : public QObject {
    Q_OBJECT
public:
    struct Services {
        ModelContext *context = nullptr;
        AppSettings *settings = nullptr;
        const Clock *clock = nullptr;
    };
    explicit ReportsScreenModel(const Services &services, const ReportCalendar &calendar = ReportCalendar::current(),
                                QObject *parent = nullptr);

    // What the user chose.
    int reportMode() const { return m_reportMode; }
    void setReportMode(int mode);
    // 0 "7 dní", 1 "Mesiac", 2 "Rok", 3 "Vlastný".
    int rangeMode() const { return m_rangeMode; }
    void setRangeMode(int mode);
    // The custom period is chosen in whole days and runs from the first moment of its first day to the
    // last moment of its last day, whenever it was chosen. A first day after the last day moves the
    // last day to it; a last day before the first stays on the first.
    QDate customStartDate() const { return m_customStartDate; }
    void setCustomStartDate(QDate date);
    QDate customEndDate() const { return m_customEndDate; }
    void setCustomEndDate(QDate date);
    QDateTime customStart() const;
    QDateTime customEnd() const;
    const QSet<QUuid> &selectedIDs() const { return m_selectedIDs; }
    bool showInactive() const { return m_showInactive; }
    bool isGroupExpanded(const QString &jobName) const { return m_expandedGroups.value(jobName, true); }

    // The user's actions. Changing the period selects exactly the projects active in the new one and
    // folds the inactive projects, as resetSelection does (the screen also runs it each time it shows).
    void resetSelection();
    void toggleActiveSelection();
    void toggleProjectSelection(const QUuid &id);
    void toggleGroupSelection(const QString &jobName);
    void toggleGroupExpanded(const QString &jobName);
    void toggleInactiveSection();

    // The figures, computed now.
    ReportPeriod period() const;
    TimeReport timeReport() const;
    FinanceReport financeReport() const;
    QList<BreakdownRow> jobRows() const;
    QList<BreakdownRow> appRows() const;
    // What the export button hands the export sheet: the selected projects (newest first) and the period.
    ExportRequest exportRequest() const;

    const ReportCalendar &calendar() const { return m_calendar; }

    // The projects of the store, newest first.
    const QList<ProjectPtr> &projects() const;
    const QList<InvoicePtr> &invoices() const;

signals:
    void changed();

private:
    void storeChanged(RecordKinds kinds);
    PeriodActivity activity(const ReportPeriod &period) const;
    QString currencySymbol() const;
    CurrencySymbolPosition position() const;

    Services m_s;
    ReportCalendar m_calendar;
    int m_reportMode = 0;
    int m_rangeMode = 1;
    QDate m_customStartDate;
    QDate m_customEndDate;
    QSet<QUuid> m_selectedIDs;
    QHash<QString, bool> m_expandedGroups;
    bool m_showInactive = false;
    // The store's answers, read again after the store says that records of their kind changed.
    mutable QList<ProjectPtr> m_projects;
    mutable QList<InvoicePtr> m_invoices;
    mutable bool m_projectsRead = false;
    mutable bool m_invoicesRead = false;
    // The documents' money (each document's lines read once), kept until the documents change.
    const DocumentMoney &documentMoney() const;
    mutable std::optional<DocumentMoney> m_money;
};

} // namespace tolm
