#pragma once

#include "model/FCPProject.h"
#include "projects/MenuEntry.h"

#include <QCoreApplication>
#include <QStringList>

namespace tolm {

enum class ProjectAction {
    TogglePaid,
    ToggleHidden,
    Ignore,
    StopIgnoring,
    Recolor,
    RemoveFromGroup,
    MoveToGroup, // argument: the group name
    NewGroup,
    Rename,
    Delete,
};

// A confirmation the screen asks before an action.
struct Confirmation {
    QString title;
    QString message;
    QString confirm;
    QString cancel;
};

// The context menu of a project row. A desktop has no swipes: the menu carries every swipe action too
// (paid, hidden, delete), and the Delete key on a selected row asks to delete it.
class ProjectMenu {
    Q_DECLARE_TR_FUNCTIONS(tolm::ProjectMenu)
public:
    // Paid and hidden toggles; ignoring (or, for an ignored project, taking it back); colour; the
    // move-to-group submenu over `knownGroupNames`; rename; delete.
    static QList<MenuEntry> entries(const FCPProject &project, const QStringList &knownGroupNames);

    // Asked before a project is ignored.
    static Confirmation ignoreConfirmation(const FCPProject &project);
};

} // namespace tolm
