#pragma once

#include "model/FCPProject.h"
#include "projects/MenuEntry.h"

#include <QCoreApplication>

namespace tolm {

enum class GroupAction {
    Pin,
    Unpin,
    MoveUp,
    MoveDown,
    AddProject,
    Recolor,
    Rename,
    MarkAllPaid,
    UnmarkAllPaid,
    HideAll,
    ShowAll,
    Export,
    Delete,
};

// What a group's context menu depends on.
struct GroupMenuState {
    bool pinned = false;
    bool groupSortAuto = true;
    qsizetype orderPosition = -1; // first place of the name in the manual order; -1 when it is not there
    qsizetype orderCount = 0;     // entries of the manual order
    QList<ProjectPtr> listed;     // the projects the group shows now
};

// The context menu of a group header: pin or unpin; in manual order the move entries the group's place
// allows; adding a project, colour and rename; for a group that lists projects the paid, hidden and
// export entries; deleting the group.
class GroupMenu {
    Q_DECLARE_TR_FUNCTIONS(tolm::GroupMenu)
public:
    static QList<MenuEntry> entries(const GroupMenuState &state);
};

} // namespace tolm
