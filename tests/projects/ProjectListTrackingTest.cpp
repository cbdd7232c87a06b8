// The list while the tracking engine works: the tracked row is marked live, detected projects appear.
#include "tracking/EngineFixture.h"

#include "projects/ProjectListController.h"
#include "projects/ProjectListView.h"
#include "projects/ProjectTreeView.h"
#include "projects/StandalonePanel.h"
#include "support/TestSupport.h"

using namespace tolm;
using namespace tolm::test;

namespace {

QString psTitle(const char *name) { return QString::fromUtf8(name) + QStringLiteral(".psd @ 100% (RGB/8)"); }

bool isLive(ProjectTreeView &list, const ProjectPtr &project)
{
    const QModelIndex row = list.projectModel()->indexOf(project);
    return row.isValid() && row.data(ProjectTreeModel::RowDataRole).value<ProjectRowData>().live;
}

} // namespace

class ListWhileTracking : public EngineFixture {};

TEST_F(ListWhileTracking, TheTrackedRowIsLiveAndDetectedProjectsAppear)
{
    // A project of the same name from another application, in a job.
    auto namesake = FCPProject::create(QStringLiteral("Wedding"), QStringLiteral("Svadby"), QStringLiteral("#FF6B35"),
                                       QStringLiteral("FCP"), 0.0, platform.clock.now());
    context->insert(namesake);
    ASSERT_TRUE(context->save());

    frontPhotoshop(psTitle("Wedding"));
    makeEngine();
    ProjectListView view({context.get(), &settings, &manager(), &platform.clock});
    view.resize(1200, 800);
    view.show();
    manager().start();
    platform.scheduler.runPending();
    work(3);
    const ProjectPtr tracked = manager().currentProject();
    ASSERT_TRUE(tracked);
    ASSERT_NE(tracked, namesake);

    // Detected while the list was open: it appears in the standalone panel, marked live.
    ProjectTreeView &panel = *view.standalonePanel()->list();
    EXPECT_TRUE(waitUntil([&] { return isLive(panel, tracked); }));
    EXPECT_TRUE(view.standalonePanel()->isVisible());
    EXPECT_FALSE(isLive(*view.groupList(), namesake));
    EXPECT_EQ(view.controller().liveProjectId(), tracked->id());

    // The session ends: no row is live any more.
    frontFinder();
    work(2);
    away(int(settings.fcpGracePeriodMinutes()) * 60 + 10);
    ASSERT_FALSE(manager().currentProject());
    EXPECT_TRUE(waitUntil([&] { return !isLive(panel, tracked); }));
    EXPECT_FALSE(view.controller().liveProjectId().has_value());
}
