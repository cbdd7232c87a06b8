/*
 * Checks that the standalone panel's height follows the total translation of the drag in progress,
 * stays within 80 to 560 in these cases, and is written to the list settings only when the drag
 * ends, so a later drag or a new drag object starts from the stored height.
 */
#include "model/MemoryPreferences.h"
#include "projects/ProjectListSettings.h"
#include "projects/StandalonePanelDrag.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(StandalonePanelDrag, HeightFollowsTheDragWithinItsLimits)
{
    struct Case {
        const char *name;
        QList<double> moves; // translations of one drag, positive downwards
        double height;
    } cases[] = {
        {"up by 100", {-100}, 360},
        {"down by 300", {-10, 300}, 80},
        {"up by 400", {-400}, 560},
        {"up by 50 and back", {-50, 0}, 260},
    };
    for (const Case &c : cases) {
        MemoryPreferences preferences;
        ProjectListSettings settings(preferences);
        StandalonePanelDrag drag(settings);
        EXPECT_EQ(drag.height(), 260) << c.name;
        // Each move is the whole translation since the drag began, not a step: -50 then 0 comes
        // back to 260, while 260 + 300 down ends at the 80 floor and 260 + 400 up ends at 560.
        for (double move : c.moves)
            drag.dragChanged(move);
        EXPECT_EQ(drag.height(), c.height) << c.name;
        EXPECT_EQ(settings.bottomPanelHeight(), 260) << c.name; // stored only at the end
        drag.dragEnded();
        EXPECT_EQ(settings.bottomPanelHeight(), c.height) << c.name;
    }
}

TEST(StandalonePanelDrag, ASecondDragStartsWhereTheFirstEnded)
{
    MemoryPreferences preferences;
    ProjectListSettings settings(preferences);
    StandalonePanelDrag drag(settings);
    drag.dragChanged(-100);
    drag.dragEnded();
    // Starts from the 360 stored by the first drag, so -20 gives 380.
    drag.dragChanged(-20);
    EXPECT_EQ(drag.height(), 380);
    drag.dragEnded();
    StandalonePanelDrag later(settings);
    EXPECT_EQ(later.height(), 380);
}
