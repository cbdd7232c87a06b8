// Speed of the reports at the size of a busy year: 2,000 projects with 100,000 sessions (and 5,000
// documents for the finance figures).
// - every figure of the reports screen for the year, recomputed from the projects (goal: 50 ms), and the
//   same through the screen's model over a real store after the tracking engine saves a session, and
//   after a project changes (the projects are read again);
// - the finance figures of the 5,000 documents, each document's lines read once (goal: 40 ms), and the
//   whole tab after a saved session, the documents' amounts kept (goal: 60 ms);
// - the CSV time export of every project, against writing the same bytes with a plain loop (goal:
//   within twice that time);
// - the PDF time report of every project (time, pages, bytes).
#include "model/AppSettings.h"
#include "model/Formatting.h"
#include "model/Invoice.h"
#include "model/MemoryPreferences.h"
#include "model/WorkSession.h"
#include "platform/fake/FakeClock.h"
#include "model/ExportFileWriter.h"
#include "reports/FinanceFigures.h"
#include "reports/ReportSelection.h"
#include "reports/ReportsScreenModel.h"
#include "reports/TimeExportCsv.h"
#include "reports/TimeReportPdf.h"
#include "reports/TimeStatistics.h"

#include "support/BenchStore.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ctime>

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
QList<ProjectPtr> makeProjects()
{
    {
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
    }
}

const QList<ProjectPtr> &projects()
{
    static const QList<ProjectPtr> list = makeProjects();
    return list;
}

QList<InvoicePtr> makeDocuments()
{
    {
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
    }
}

const QList<InvoicePtr> &documents()
{
    static const QList<InvoicePtr> list = makeDocuments();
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
        benchmark::DoNotOptimize(financeFigures(documents(), year(), calendar()));
}
BENCHMARK(BM_FinanceFigures)->Unit(benchmark::kMillisecond);

double cpuMs();

// The same year in a store file, as the application holds it.
const QString &yearStorePath()
{
    static const QString path = bench::buildStore(QStringLiteral("reports.store"), [](ModelContext &store) {
        for (const ProjectPtr &project : makeProjects())
            store.insert(project);
        for (const InvoicePtr &document : makeDocuments())
            store.insert(document);
    });
    return path;
}

// The reports screen's model over that store, on the last evening of the year, showing "Rok".
struct ReportsTab {
    ReportsTab() : clock(year().end), settings(preferences, clock)
    {
        context = bench::openStore(yearStorePath());
        model = std::make_unique<ReportsScreenModel>(ReportsScreenModel::Services{context.get(), &settings, &clock},
                                                     calendar());
        model->setRangeMode(2);
        model->resetSelection();
        sessions = context->fetch(Query<WorkSession>().limit(1000));
        projects = context->fetch(Query<FCPProject>().limit(1000));
    }
    // Every figure the tab shows in any of its modes; the processor time of each part adds up in `parts`.
    void recompute()
    {
        double t = cpuMs();
        benchmark::DoNotOptimize(model->timeReport());
        parts[0] += cpuMs() - t;
        t = cpuMs();
        benchmark::DoNotOptimize(model->jobRows());
        parts[1] += cpuMs() - t;
        t = cpuMs();
        benchmark::DoNotOptimize(model->appRows());
        parts[2] += cpuMs() - t;
        t = cpuMs();
        benchmark::DoNotOptimize(model->financeReport());
        parts[3] += cpuMs() - t;
    }
    void report(benchmark::State &state)
    {
        const double n = double(state.iterations());
        state.counters["time_ms"] = parts[0] / n;
        state.counters["jobs_ms"] = parts[1] / n;
        state.counters["apps_ms"] = parts[2] / n;
        state.counters["finance_ms"] = parts[3] / n;
        state.counters["goal_ms"] = 50;
    }
    double parts[4] = {};
    FakeClock clock;
    MemoryPreferences preferences;
    AppSettings settings;
    std::unique_ptr<ModelContext> context;
    std::unique_ptr<ReportsScreenModel> model;
    QList<SessionPtr> sessions;
    QList<ProjectPtr> projects;
};

// The tracking engine extends a session and saves; the tab recomputes every figure.
void BM_ReportsTabAfterSessionSaved(benchmark::State &state)
{
    ReportsTab tab;
    tab.recompute();
    std::fill(std::begin(tab.parts), std::end(tab.parts), 0.0);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const SessionPtr &session = tab.sessions[i++ % tab.sessions.size()];
        session->setActiveDuration(session->activeDuration() + 2);
        tab.context->save();
        state.ResumeTiming();
        tab.recompute();
    }
    tab.report(state);
    state.counters["selected"] = double(tab.model->selectedIDs().size());
}
BENCHMARK(BM_ReportsTabAfterSessionSaved)->Unit(benchmark::kMillisecond);

// A project is renamed; the tab reads the projects again and recomputes every figure.
void BM_ReportsTabAfterProjectChanged(benchmark::State &state)
{
    ReportsTab tab;
    tab.recompute();
    std::fill(std::begin(tab.parts), std::end(tab.parts), 0.0);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const ProjectPtr &project = tab.projects[i % tab.projects.size()];
        project->setName(QStringLiteral("Premenovaný projekt %1").arg(i++));
        tab.context->save();
        state.ResumeTiming();
        tab.recompute();
    }
    tab.report(state);
}
BENCHMARK(BM_ReportsTabAfterProjectChanged)->Unit(benchmark::kMillisecond);

CsvExportFormat csvFormat()
{
    return {QStringLiteral("€"), CurrencySymbolPosition::before, 1, calendar(),
            QLocale(QLocale::Slovak, QLocale::Slovakia)};
}

// Writes bytes to a file one row at a time.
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

// The same bytes as the detailed export of the benchmark's projects, made and written by a plain loop
// straight from the projects: every field formatted on the spot, a row written as soon as it is made,
// none of the export's care (no formula guard, no quoting of fields that might need it, no temporary
// file). It relies on what it knows of this data: sessions in start order, names without quotes.
void plainCsvLoop(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const QLocale locale(QLocale::Slovak, QLocale::Slovakia);
    file.write("Project,Date,Start,End,Active time (min),Description\n");
    for (const ProjectPtr &project : projects()) {
        const QByteArray name = '"' + project->name().toUtf8() + '"';
        qint64 total = 0;
        for (const SessionPtr &session : project->sessions()) {
            if (!year().contains(session->startedAt()))
                continue;
            const QDateTime start = session->startedAt().toTimeZone(zone());
            const qint64 minutes = qint64(std::ceil(session->activeDuration() / 900) * 900 / 60);
            total += minutes;
            QByteArray row = name + ',' + locale.toString(start.date(), QLocale::ShortFormat).toUtf8() + ',' +
                             locale.toString(start.time(), QLocale::ShortFormat).toUtf8() + ',';
            if (session->endedAt())
                row += locale.toString(session->endedAt()->toTimeZone(zone()).time(), QLocale::ShortFormat).toUtf8();
            row += ',' + QByteArray::number(minutes) + ",\"" + session->notes().value_or(QString()).toUtf8() + "\"\n";
            file.write(row);
        }
        if (total == 0 && project->sessions().isEmpty())
            continue;
        QByteArray row = '"' + project->name().toUtf8() + " – TOTAL\",,,," + QByteArray::number(total) + ',';
        if (project->hourlyRate())
            row += formatMoney(QStringLiteral("€"), 2, *project->hourlyRate() * double(total) / 60,
                               CurrencySymbolPosition::before)
                       .toUtf8();
        file.write(row + '\n');
    }
}

// Processor time of this thread, in milliseconds: the machine the benchmarks run on may be busy with
// other work, which wall-clock times would count.
double cpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The detailed CSV export of every project (the sessions read from the projects, written as text,
// saved in full through a temporary file), against a plain loop that makes and writes the same bytes,
// and against writing the finished bytes alone.
void BM_CsvExportVersusPlainLoop(benchmark::State &state)
{
    projects();
    QTemporaryDir dir;
    const QString exportPath = dir.filePath(QStringLiteral("export.csv"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.csv"));
    QList<QByteArray> rows = timeExportCsv(exportSnapshot(projects(), year()), 0, csvFormat()).split('\n');
    rows.removeLast(); // after the last line feed
    double readMs = 0, textMs = 0, saveMs = 0, plainMs = 0, bytesOnlyMs = 0;
    qint64 bytes = 0;
    bool same = true;
    for (auto _ : state) {
        double t = cpuMs();
        const QList<ExportProject> snapshot = exportSnapshot(projects(), year());
        readMs += cpuMs() - t;
        t = cpuMs();
        const QByteArray csv = timeExportCsv(snapshot, 0, csvFormat());
        textMs += cpuMs() - t;
        t = cpuMs();
        if (!ExportFileWriter::write(exportPath, csv).isEmpty())
            state.SkipWithError("export not written");
        saveMs += cpuMs() - t;
        bytes = csv.size();
        t = cpuMs();
        plainCsvLoop(plainPath);
        plainMs += cpuMs() - t;
        t = cpuMs();
        writeRows(dir.filePath(QStringLiteral("bytes.csv")), rows);
        bytesOnlyMs += cpuMs() - t;
        QFile plain(plainPath);
        same = same && plain.open(QIODevice::ReadOnly) && plain.readAll() == csv;
    }
    if (!same)
        state.SkipWithError("the plain loop wrote other bytes");
    const double n = double(state.iterations());
    const double exportMs = (readMs + textMs + saveMs) / n;
    state.counters["export_ms"] = exportMs;
    state.counters["plain_loop_ms"] = plainMs / n;
    state.counters["ratio"] = exportMs / (plainMs / n);
    state.counters["bytes"] = double(bytes);
    std::printf("CSV: %lld bytes, %lld rows; export %.1f ms (read %.1f, text %.1f, save %.1f); plain loop %.1f ms, "
                "ratio %.2f (goal <= 2); writing the finished bytes alone %.1f ms\n",
                static_cast<long long>(bytes), static_cast<long long>(rows.size()), exportMs, readMs / n, textMs / n,
                saveMs / n, plainMs / n, exportMs / (plainMs / n), bytesOnlyMs / n);
}
BENCHMARK(BM_CsvExportVersusPlainLoop)->Unit(benchmark::kMillisecond)->Iterations(10);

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
