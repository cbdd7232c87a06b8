// The Projekty tab, with a project's detail, in German (long words) and Japanese (CJK line heights):
// pictures in <build>/test-artifacts/languages/, and no text that does not fit where it is shown.
#include "ProjectsFixture.h"

#include "projects/DetailColumnView.h"
#include "projects/ProjectListController.h"
#include "projects/ProjectListView.h"
#include "sessions/ProjectDetailView.h"
#include "shell/MainWindow.h"
#include "support/InterfaceLanguage.h"
#include "support/TestSupport.h"

#include <QTabWidget>

using namespace tolm;
using namespace tolm::test;

namespace {

// Each value given to the instantiation at the bottom runs the test once, and GetParam() returns
// that value as a language code.
class ProjectListLanguages : public ProjectsFixture, public testing::WithParamInterface<const char *> {};

} // namespace

TEST_P(ProjectListLanguages, TheProjectsTabWithAProjectsDetail)
{
    // Held for the whole test body, so every widget built below is laid out in the parameter's
    // language.
    ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    // Stops before any picture is taken, so a build without this translation fails instead of
    // checking text that was never translated.
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    // The colours are set before the projects are added, so both groups' headers are drawn with
    // them.
    list.setGroupColor(QStringLiteral("Reklama Tatra"), QStringLiteral("#1982C4"));
    list.setGroupColor(QStringLiteral("Svadba Novákovci"), QStringLiteral("#EF233C"));
    const ProjectPtr spot = addProject(QStringLiteral("Spot 30 s"), QStringLiteral("Reklama Tatra"), 2, QStringLiteral("Pr"));
    spot->setHourlyRate(55);
    const ProjectPtr banner = addProject(QStringLiteral("Banner kampaň"), QStringLiteral("Reklama Tatra"), 3, QStringLiteral("Ps"));
    banner->setUrlPattern(QStringLiteral("tatra.sk/kampan"));
    const ProjectPtr cut = addProject(QStringLiteral("Svadba – strih"), QStringLiteral("Svadba Novákovci"), 4);
    cut->setHourlyRate(45);
    cut->setIsPaid(true);
    addProject(QStringLiteral("Cenník 2026"), std::nullopt, 5, QStringLiteral("Doc"));
    // Days 5 to 11 each get a 5400 s session on the spot and a 3600 s session on the cut, so both
    // projects have totals to show. That is 7 × 1.5 h = 10.5 h and 7 h.
    for (int day = 5; day < 12; ++day) {
        addSession(spot, at(day, 9), 5400);
        addSession(cut, at(day, 14), 3600);
    }
    addSession(banner, at(12, 10), 2700);
    // A single save after all inserts, so the view reads everything from the store.
    context->save();

    // Makes the detail column build a full ProjectDetailView for the selected project.
    DetailColumnView::setDetailFactory([](const ProjectDetailServices &services, QWidget *parent) {
        return new ProjectDetailView(services, {}, nullptr, parent);
    });
    // The Projects tab becomes a ProjectListView on the fixture's context, settings and clock. The
    // third slot stays null, where the tracking test passes its manager.
    MainWindow::setScreenFactory(MainTab::Projects, [this](QWidget *parent) -> QWidget * {
        return new ProjectListView({context.get(), &settings, nullptr, &clock}, parent);
    });
    {
        // The window lives only in this block, so it is destroyed before the factories are reset
        // below.
        MainWindow window(settings);
        window.resize(1400, 830);
        window.show();
        auto *screen = qobject_cast<ProjectListView *>(window.tabs()->widget(0));
        ASSERT_TRUE(screen);
        // Selecting a project fills the detail column that the picture must contain.
        screen->controller().setSelectedProject(spot);
        // The predicate is never true, so this only waits 200 ms for layout and painting to
        // settle.
        waitUntil([] { return false; }, 200);
        // For "de" this gives .../languages/projects-de.png.
        const QString path = artifactsDir(QStringLiteral("languages")) + QStringLiteral("/projects-") +
                             QLatin1String(GetParam()) + QStringLiteral(".png");
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
        // An empty list means no text anywhere in the window is cut short.
        EXPECT_EQ(clippedTexts(&window), QStringList());
    }
    // Both factories are reset so later tests get the default screens.
    MainWindow::setScreenFactory(MainTab::Projects, nullptr);
    DetailColumnView::setDetailFactory(nullptr);
}

// The name generator returns the code itself, so each run is named by its language.
INSTANTIATE_TEST_SUITE_P(Languages, ProjectListLanguages, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
