// Speed of the reports at the size of a busy year: 2,000 projects with 100,000 sessions (and 5,000
// documents for the finance figures).
// - every figure of the reports screen for the year, recomputed from the projects (goal: 50 ms);
// - the CSV time export of every project, against writing the same bytes with a plain loop (goal:
//   within twice that time);
// - the PDF time report of every project (time, pages, bytes).
#include "model/Invoice.h"
#include "model/WorkSession.h"
#include "reports/ExportFileWriter.h"
#include "reports/FinanceFigures.h"
#include "reports/ReportSelection.h"
#include "reports/TimeExportCsv.h"
#include "reports/TimeReportPdf.h"
#include "reports/TimeStatistics.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace tolm;

namespace {

constexpr int kProjects = 2000;
constexpr int kSessions = 100000;
constexpr int kDocuments = 5000;

const QTimeZone &zone()
{
    static const QTimeZone bratislava("Europe/Bratislava");
    return bratislava;
}

const ReportCalendar &calendar()
{
    static const ReportCalendar c(zone(), WeekRules{});
    return c;
}

// The year 2025, as the reports screen's "Rok" gives it on its last evening.
const ReportPeriod &year()
{
    static const ReportPeriod period{QDateTime(QDate(2025, 1, 1), QTime(0, 0), zone()),
                                     QDateTime(QDate(2025, 12, 31), QTime(22, 0), zone())};
    return period;
}

// Projects in memory, newest first, with their sessions spread over the year; times as the store
// reads them (UTC).
const QList<ProjectPtr> &projects()
{
    static const QList<ProjectPtr> list = [] {
        QRandomGenerator random(17);
        QList<ProjectPtr> all;
        const QDateTime start = year().start.toUTC();
        for (int i = 0; i < kProjects; ++i) {
            const QString app = i % 3 == 0 ? QStringLiteral("Ps") : i % 3 == 1 ? QStringLiteral("FCP") : QString();
            auto project = FCPProject::create(
                QStringLiteral("Projekt č. %1 – strih").arg(kProjects - i),
                i % 7 == 0 ? std::nullopt : std::optional<QString>(QStringLiteral("Klient %1").arg(i % 60)),
                QStringLiteral("#3366%1").arg(i % 90 + 10), app, 0, start.addSecs(-i));
            if (i % 4 != 0)
                project->setHourlyRate(25 + i % 40);
            project->setIsPaid(i % 5 == 0);
            all.append(project);
        }
        for (int i = 0; i < kSessions; ++i) {
            const QDateTime begin = start.addSecs(qint64(i) * 364 * 86400 / kSessions);
            const int seconds = 60 + int(random.bounded(7200));
            auto session = WorkSession::create(all[int(random.bounded(kProjects))], begin.toUTC());
            session->setEndedAt(begin.addSecs(seconds).toUTC());
            session->setActiveDuration(seconds);
            if (i % 10 == 0)
                session->setNotes(QStringLiteral("poznámka %1, druhý záber").arg(i));
        }
        return all;
    }();
    return list;
}

const QList<InvoicePtr> &documents()
{
    static const QList<InvoicePtr> list = [] {
        QList<InvoicePtr> all;
        for (int i = 0; i < kDocuments; ++i) {
            Invoice::Fields given;
            given.typeRaw = i % 11 == 0 ? QStringLiteral("quote") : QStringLiteral("invoice");
            given.number = QStringLiteral("F2025%1").arg(i, 4, 10, QLatin1Char('0'));
            given.issueDate = year().start.addSecs(qint64(i) * 364 * 86400 / kDocuments).toUTC();
            given.dueDate = given.issueDate.addDays(14);
            given.isPaid = i % 3 != 0;
            given.isVatPayer = true;
            given.vatRate = 20;
            auto document = Invoice::create(given);
            (void)document->setLineItems(
                {{QUuid::createUuid(), QStringLiteral("Strih"), 10, QStringLiteral("h"), 30, false, std::nullopt},
                 {QUuid::createUuid(), QStringLiteral("Hudba"), 1, QStringLiteral("ks"), 89, false, 10.0}});
            all.prepend(document);
        }
        return all;
    }();
    return list;
}

// Everything the reports screen shows for the year, with the active projects selected.
void BM_YearFigures(benchmark::State &state)
{
    projects();
    for (auto _ : state) {
        const PeriodActivity activity(projects(), year(), calendar());
        const QSet<QUuid> selection = resetSelection(activity);
        benchmark::DoNotOptimize(activeGroups(activity));
        benchmark::DoNotOptimize(inactiveProjects(activity));
        benchmark::DoNotOptimize(totalSeconds(activity, selection));
        benchmark::DoNotOptimize(totalEarnings(activity, selection));
        benchmark::DoNotOptimize(bestDay(dayPoints(activity, selection)));
        benchmark::DoNotOptimize(daysInRange(year(), calendar()));
        benchmark::DoNotOptimize(groupPoints(activity));
        benchmark::DoNotOptimize(appPoints(activity));
        benchmark::DoNotOptimize(selectedProjects(projects(), selection));
    }
}
BENCHMARK(BM_YearFigures)->Unit(benchmark::kMillisecond);

// The finance mode: documents of the year, unpaid documents of any date, their sums.
void BM_FinanceFigures(benchmark::State &state)
{
    documents();
    for (auto _ : state)
        benchmark::DoNotOptimize(financeFigures(documents(), year()));
}
BENCHMARK(BM_FinanceFigures)->Unit(benchmark::kMillisecond);

CsvExportFormat csvFormat()
{
    return {QStringLiteral("€"), CurrencySymbolPosition::before, 1, calendar(),
            QLocale(QLocale::Slovak, QLocale::Slovakia)};
}

// Writes bytes to a file one row at a time: the plain loop the CSV export is measured against.
void writeRows(const QString &path, const QList<QByteArray> &rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (const QByteArray &row : rows) {
        file.write(row);
        file.write("\n", 1);
    }
}

// The detailed CSV export of every project (read, written as text, saved in full), against
// writing the same bytes with a plain loop.
void BM_CsvExportVersusPlainLoop(benchmark::State &state)
{
    projects();
    QTemporaryDir dir;
    const QString exportPath = dir.filePath(QStringLiteral("export.csv"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.csv"));
    const QList<QByteArray> rows = timeExportCsv(exportSnapshot(projects(), year()), 0, csvFormat()).split('\n');
    double exportSeconds = 0, plainSeconds = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray csv = timeExportCsv(exportSnapshot(projects(), year()), 0, csvFormat());
        if (!ExportFileWriter::write(exportPath, csv).isEmpty())
            state.SkipWithError("export not written");
        exportSeconds += timer.nsecsElapsed() / 1e9;
        bytes = csv.size();
        timer.restart();
        writeRows(plainPath, rows.mid(0, rows.size() - 1));
        plainSeconds += timer.nsecsElapsed() / 1e9;
    }
    const double n = double(state.iterations());
    state.counters["export_ms"] = exportSeconds / n * 1000;
    state.counters["plain_loop_ms"] = plainSeconds / n * 1000;
    state.counters["ratio"] = exportSeconds / plainSeconds;
    state.counters["bytes"] = double(bytes);
    std::printf("CSV: %lld bytes, %lld rows; export %.1f ms, plain loop %.1f ms, ratio %.2f (goal <= 2)\n",
                static_cast<long long>(bytes), static_cast<long long>(rows.size() - 1), exportSeconds / n * 1000,
                plainSeconds / n * 1000, exportSeconds / plainSeconds);
}
BENCHMARK(BM_CsvExportVersusPlainLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

// The PDF time report of every project in each layout.
void BM_PdfExport(benchmark::State &state)
{
    projects();
    const int mode = int(state.range(0));
    TimeReportPdf pdf;
    for (auto _ : state) {
        TimeReportOptions options;
        options.projects = exportSnapshot(projects(), year());
        options.startDate = year().start;
        options.endDate = year().end;
        options.currency = QStringLiteral("EUR");
        options.currencySymbol = QStringLiteral("€");
        options.exportMode = mode;
        options.companyName = QStringLiteral("Štúdio Ďurčo s.r.o.");
        options.editorName = QStringLiteral("Ján Ďurčo");
        options.sessionRounding = 1;
        options.calendar = calendar();
        options.locale = QLocale(QLocale::Slovak, QLocale::Slovakia);
        options.printed = year().end;
        pdf = generateTimeReportPdf(options);
        if (!pdf.error.isEmpty())
            state.SkipWithError(qPrintable(pdf.error));
    }
    state.counters["pages"] = pdf.pageCount;
    state.counters["bytes"] = double(pdf.bytes.size());
    std::printf("PDF, layout %d: %d pages, %lld bytes\n", mode, pdf.pageCount,
                static_cast<long long>(pdf.bytes.size()));
}
BENCHMARK(BM_PdfExport)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
