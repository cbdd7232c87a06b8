// A picture of the Projekty tab as a user sees it: several jobs, badges, a live row, a paid row, the
// standalone panel and a selected project's detail. Left in test-artifacts/projects/.
#include "ProjectsFixture.h"

#include "projects/ProjectListController.h"
#include "ui/ContentUnavailableView.h"
#include "projects/ProjectListToolBar.h"
#include "projects/ProjectListView.h"
#include "projects/ProjectSearchBar.h"
#include "projects/ProjectTreeView.h"
#include "projects/StandalonePanel.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace tolm;
using namespace tolm::test;

namespace {

// A group name with its colour as a hex string. Colours are set on the list before any project
// joins the group.
struct Job {
    const char *name;
    const char *color;
};

// One row of fillStore's table: a project, its group, its app badge, an optional hourly rate, a
// session count and each session's length in minutes. paid and url have defaults, so most rows
// leave them out.
struct Work {
    const char *name;
    const char *job; // nullptr: no job
    const char *app;
    // Passed as is to setHourlyRate, so std::nullopt leaves the project without a rate.
    std::optional<double> rate;
    int sessions;
    int minutesEach;
    bool paid = false;
    const char *url = nullptr;
};

} // namespace

class ProjectListLook : public ProjectsFixture {
protected:
    // A week of work on four jobs, an empty job made by hand and two projects without a job.
    QHash<QString, ProjectPtr> fillStore()
    {
        const Job jobs[] = {{"Svadba Novákovci", "#EF233C"},
                            {"Reklama Tatra", "#1982C4"},
                            {"Kníhkupectvo Artforum", "#1A936F"},
                            {"Hudobný klip Rozpor", "#6A4C93"}};
        for (const Job &job : jobs)
            list.setGroupColor(QString::fromUtf8(job.name), QString::fromLatin1(job.color));
        // A custom group that no project in the table names, so it is listed empty.
        list.addCustomGroup(QStringLiteral("Nová zákazka 2026"), QStringLiteral("#FFCA3A"));
        list.pinGroup(QStringLiteral("Svadba Novákovci"));
        const Work work[] = {
            {"Katalóg jeseň", "Kníhkupectvo Artforum", "Id", 35, 7, 120, true},
            {"Logo redizajn", "Kníhkupectvo Artforum", "Ai", 35, 3, 60},
            {"Klip – grading", "Hudobný klip Rozpor", "DVR", 50, 4, 100},
            {"Klip – mix", "Hudobný klip Rozpor", "Lo", std::nullopt, 2, 75},
            {"Cenník 2026", nullptr, "Doc", std::nullopt, 1, 25},
            {"Svadba – oznámenie", "Svadba Novákovci", "Ps", 40, 2, 50},
            {"Svadba – fotky", "Svadba Novákovci", "Lr", 40, 4, 70},
            {"Svadba – strih", "Svadba Novákovci", "FCP", 45, 9, 95},
            {"Portfólio web", nullptr, "Fg", 30, 3, 55, false, "behance.net/portfolio"},
            {"Banner kampaň", "Reklama Tatra", "Ps", 50, 2, 45, false, "tatra.sk/kampan"},
            {"Spot – titulky", "Reklama Tatra", "Ae", 55, 3, 80},
            {"Spot 30 s", "Reklama Tatra", "Pr", 55, 6, 110},
        };
        QHash<QString, ProjectPtr> byName;
        // Starts at 2 and grows by one per row, so each project is created a day after the one
        // before it. Its sessions start on its own creation day.
        int day = 2;
        for (const Work &w : work) {
            auto project = addProject(QString::fromUtf8(w.name),
                                      w.job ? std::optional<QString>(QString::fromUtf8(w.job)) : std::nullopt, day,
                                      QString::fromLatin1(w.app));
            project->setHourlyRate(w.rate);
            project->setIsPaid(w.paid);
            // Paid ten days after creation. For "Katalóg jeseň", the first row on day 2, that is
            // day 12.
            if (w.paid)
                project->setPaidAt(at(day + 10, 16));
            if (w.url)
                project->setUrlPattern(QString::fromUtf8(w.url));
            // Session s falls on day + s, and its second argument cycles from 9 to 14. "Svadba –
            // strih" is row 8, created on day 9, with 9 sessions: days 9 to 17, each 95 × 60 =
            // 5700 s.
            for (int s = 0; s < w.sessions; ++s)
                addSession(project, at(day + s, 9 + s % 6, 15), w.minutesEach * 60.0);
            // Keyed by name, so the tests look projects up by name. Every name in the table is
            // unique.
            byName.insert(project->name(), project);
            ++day;
        }
        context->save();
        return byName;
    }
};

TEST_F(ProjectListLook, TheProjektyTabWithJobsBadgesALiveAndAPaidRow)
{
    const auto projects = fillStore();
    // The factory is needed only while the window builds its tabs, and it is cleared right after
    // construction. The cast below confirms the tab was built with it.
    MainWindow::setScreenFactory(MainTab::Projects, [this](QWidget *parent) -> QWidget * {
        return new ProjectListView({context.get(), &settings, nullptr, &clock}, parent);
    });
    MainWindow window(settings);
    MainWindow::setScreenFactory(MainTab::Projects, nullptr);
    window.resize(1400, 830);
    window.show();
    auto *screen = qobject_cast<ProjectListView *>(window.tabs()->widget(0));
    ASSERT_TRUE(screen);
    // Set through the controller, since this fixture has no tracking engine to mark a row live.
    screen->controller().setLiveProjectId(projects.value(QStringLiteral("Spot 30 s"))->id());
    screen->controller().setSelectedProject(projects.value(QStringLiteral("Svadba – strih")));
    waitUntil([] { return false; }, 200);

    const QImage picture = window.grab().toImage();
    const QString path = artifactsDir(QStringLiteral("projects")) + QStringLiteral("/projekty.png");
    // An ASSERT here stops the test if the save fails, before the model checks run.
    ASSERT_TRUE(picture.save(path)) << path.toStdString();

    // What the picture must show: the live mark on the tracked row, the paid label, a job's badges.
    ProjectTreeModel &model = *screen->groupList()->projectModel();
    // Checks the model data the picture is drawn from, rather than the pixels.
    EXPECT_TRUE(model.indexOf(projects.value(QStringLiteral("Spot 30 s")))
                    .data(ProjectTreeModel::RowDataRole)
                    .value<ProjectRowData>()
                    .live);
    EXPECT_TRUE(model.indexOf(projects.value(QStringLiteral("Katalóg jeseň")))
                    .data(ProjectTreeModel::RowDataRole)
                    .value<ProjectRowData>()
                    .paid);
    // Reklama Tatra holds Spot 30 s (Pr, 6 × 110 min), Spot – titulky (Ae, 3 × 80) and Banner
    // kampaň (Ps, 2 × 45). Each app appears once.
    EXPECT_EQ(model.indexOfGroup(QStringLiteral("Reklama Tatra"))
                  .data(ProjectTreeModel::HeaderDataRole)
                  .value<GroupHeaderData>()
                  .badges,
              QStringList({"Pr", "Ae", "Ps"}));
}

TEST_F(ProjectListLook, BulkModeWithHiddenAndIgnoredProjectsAndASearch)
{
    const auto projects = fillStore();
    projects.value(QStringLiteral("Logo redizajn"))->setIsHidden(true);
    projects.value(QStringLiteral("Klip – grading"))->setIsIgnored(true);
    context->save();
    // Built directly, without MainWindow, so the picture holds only the list at a narrow size.
    ProjectListView screen({context.get(), &settings, nullptr, &clock});
    screen.resize(520, 760);
    screen.show();
    // The hidden toggle is clicked before bulk mode, so the hidden "Logo redizajn" can be picked.
    QTest::mouseClick(screen.toolBar()->hiddenButton(), Qt::LeftButton);
    QTest::mouseClick(screen.toolBar()->bulkButton(), Qt::LeftButton);
    ProjectListController &list = screen.controller();
    list.refresh(); // the hidden project is listed now
    // Picks Artforum's listed projects, Katalóg jeseň and the now-listed Logo redizajn. With Spot
    // 30 s below, that makes the 3 checked at the end.
    list.toggleGroupSelection(list.listedProjectsOf(QStringLiteral("Kníhkupectvo Artforum")));
    list.toggleProjectSelection(projects.value(QStringLiteral("Spot 30 s")));
    waitUntil([] { return false; }, 200);
    const QString dir = artifactsDir(QStringLiteral("projects"));
    ASSERT_TRUE(screen.grab().save(dir + QStringLiteral("/projekty-hromadny-vyber.png")));
    EXPECT_EQ(list.bulkSelection().count(), 3);

    // The lower-case "klip" matches the group "Hudobný klip Rozpor" as well as its project names.
    QTest::keyClicks(screen.searchBar()->field(), QStringLiteral("klip"));
    waitUntil([] { return false; }, 200);
    ASSERT_TRUE(screen.grab().save(dir + QStringLiteral("/projekty-hladanie.png")));
    EXPECT_EQ(screen.groupList()->projectModel()->rowCount(), 1); // only the music video's job matches
    // Neither standalone project, "Cenník 2026" nor "Portfólio web", matches, so the panel is
    // hidden.
    EXPECT_FALSE(screen.standalonePanel()->isVisible());
}

TEST_F(ProjectListLook, AnEmptyStore)
{
    ProjectListView screen({context.get(), &settings, nullptr, &clock});
    screen.resize(900, 600);
    screen.show();
    waitUntil([] { return false; }, 100);
    // With no projects stored, the empty-state view is shown.
    EXPECT_TRUE(screen.emptyState()->isVisible());
    ASSERT_TRUE(screen.grab().save(artifactsDir(QStringLiteral("projects")) + QStringLiteral("/projekty-prazdne.png")));
}
