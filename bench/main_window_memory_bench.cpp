// Memory that stays behind when the main window is opened, every tab visited and the window closed,
// 100 times over a small store (40 projects in 8 jobs, 2,000 sessions, 5 clients, 30 documents).
// Counters: the resident size after the 10th and the 100th round, and "growth_last_90_MB", what the
// last 90 rounds added (goal: at most 2 MB; memory that a closed window leaves is a leak of use).
#include "clients/ClientsView.h"
#include "invoicing/list/DocumentDialog.h"
#include "invoicing/list/InvoicesView.h"
#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "model/ScopedSharedAppSettings.h"
#include "model/WorkSession.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "projects/ProjectListView.h"
#include "reports/ReportCalendar.h"
#include "reports/ReportsView.h"
#include "sessions/CalendarView.h"
#include "shell/MainTabs.h"
#include "shell/MainWindow.h"
#include "support/BenchStore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include <unistd.h>

using namespace tolm;

namespace {

// The counters read round 10 (index 9) and round 100, so this must stay at least 10.
constexpr int kRounds = 100;

const QString &storePath()
{
    // The static makes the store build once per process; later calls return the same path.
    static const QString path = bench::buildStore(QStringLiteral("window.store"), [](ModelContext &store) {
        QList<ProjectPtr> projects;
        for (int i = 0; i < 40; ++i) {
            // Forty projects fall into 8 jobs through i % 8 and are created an hour apart.
            auto project = FCPProject::create(QStringLiteral("Projekt %1").arg(i), QStringLiteral("Zákazka %1").arg(i % 8),
                                              QStringLiteral("#336699"), QStringLiteral("FCP"), 35,
                                              bench::firstDay().addSecs(qint64(i) * 3600));
            store.insert(project);
            projects.append(project);
        }
        for (int i = 0; i < 2000; ++i) {
            // Sessions start 4 hours apart, go to the projects in turn (i % 40) and each last
            // 1,800 s.
            const QDateTime start = bench::firstDay().addSecs(qint64(i) * 4 * 3600);
            auto session = WorkSession::create(projects[i % projects.size()], start);
            session->setEndedAt(start.addSecs(1800));
            session->setActiveDuration(1800);
        }
        for (int i = 0; i < 5; ++i)
            store.insert(Client::create(QStringLiteral("Klient %1").arg(i)));
        for (int i = 0; i < 30; ++i) {
            Invoice::Fields fields;
            fields.typeRaw = QStringLiteral("invoice");
            // The number is zero-padded to three digits, for example i = 0 gives "F2024001".
            fields.number = QStringLiteral("F2024%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            fields.issueDate = bench::firstDay().addDays(i * 10);
            fields.dueDate = fields.issueDate.addDays(14);
            fields.buyerCompany = QStringLiteral("Klient %1").arg(i % 5);
            fields.currency = QStringLiteral("EUR");
            store.insert(Invoice::create(fields));
        }
    });
    return path;
}

// The second field of /proc/self/statm is the resident size in pages. Multiplying by the page size
// and dividing by 1,048,576 gives megabytes, for example 25,600 pages of 4,096 bytes give 100 MB.
// If the file cannot be read, or it has fewer than two fields, the result is 0.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void BM_MainWindowOpenedWithEveryTabAndClosed(benchmark::State &state)
{
    // A fixed time keeps the screens' dates the same in every round.
    FakeClock clock(QDateTime(QDate(2025, 1, 20), QTime(10, 0)));
    FakeTaskScheduler scheduler(clock);
    ScopedSharedAppSettings shared(clock);
    AppSettings &settings = shared.settings();
    const std::unique_ptr<ModelContext> context = bench::openStore(storePath());
    DocumentDialogs dialogs;
    const ReportCalendar calendar = ReportCalendar::current();
    // Every factory captures this function's locals by reference. That is why all of them are
    // reset to null after the loop, before those locals are destroyed.
    MainWindow::setScreenFactory(MainTab::Projects, [&](QWidget *parent) -> QWidget * {
        return new ProjectListView({context.get(), &settings, nullptr, &clock}, parent);
    });
    MainWindow::setScreenFactory(MainTab::Clients,
                                 [&](QWidget *parent) -> QWidget * { return new ClientsView(*context, settings, parent); });
    MainWindow::setScreenFactory(MainTab::Invoices, [&](QWidget *parent) -> QWidget * {
        return new InvoicesView({*context, settings, scheduler, clock, dialogs}, parent);
    });
    MainWindow::setScreenFactory(MainTab::Calendar, [&](QWidget *parent) -> QWidget * {
        return new CalendarView(*context, clock, calendar, parent);
    });
    MainWindow::setScreenFactory(MainTab::Reports, [&](QWidget *parent) -> QWidget * {
        return new ReportsView({context.get(), &settings, &clock}, calendar, parent);
    });

    QList<double> resident;
    for (auto _ : state) {
        resident.clear();
        for (int round = 0; round < kRounds; ++round) {
            auto *window = new MainWindow(settings);
            // With WA_DeleteOnClose, close() schedules deletion. Sending the posted DeferredDelete
            // events afterwards makes the window actually go away before the memory is read.
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            for (const MainTabInfo &tab : mainTabs()) {
                // Events are processed after each tab is selected, so each screen's factory runs
                // and the screen is built within the round.
                window->setSelectedTab(mainTabTag(tab.tab));
                QCoreApplication::processEvents();
            }
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            resident.append(residentMegabytes());
        }
    }
    for (MainTab tab : {MainTab::Projects, MainTab::Clients, MainTab::Invoices, MainTab::Calendar, MainTab::Reports})
        MainWindow::setScreenFactory(tab, nullptr);
    // The counters are written only when all 100 readings were taken. For example, 110.0 MB after
    // round 10 and 111.5 MB after round 100 report a growth of 1.5 MB.
    if (resident.size() == kRounds) {
        state.counters["rss_after_10_MB"] = resident.at(9);
        state.counters["rss_after_100_MB"] = resident.last();
        state.counters["growth_last_90_MB"] = resident.last() - resident.at(9);
    }
}
// A single iteration: the hundred rounds inside it are the measurement.
BENCHMARK(BM_MainWindowOpenedWithEveryTabAndClosed)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
