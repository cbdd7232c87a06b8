/*
 * Builds the ordered entries of one group header's context menu from a snapshot of that group's
 * state; the screen turns them into a menu and routes the chosen GroupAction back. Pin and move
 * entries come first, then the editing entries, then the bulk entries for the listed projects,
 * then delete.
 */
#include "projects/GroupMenu.h"

#include "projects/ProjectActions.h"

namespace tolm {

QList<MenuEntry> GroupMenu::entries(const GroupMenuState &state)
{
    using A = GroupAction;
    QList<MenuEntry> menu;
    if (state.pinned)
        menu << MenuEntry::item(A::Unpin, tr("Odopnúť"), "pin.slash");
    else
        menu << MenuEntry::item(A::Pin, tr("Pripnúť hore"), "pin.fill");
    // Move entries exist only under manual sorting with the group present in the order. With
    // orderCount 3, position 0 gets only MoveDown and position 2 only MoveUp; a one-entry order
    // gets neither.
    const bool moves = !state.groupSortAuto && state.orderPosition >= 0;
    if (moves && state.orderPosition >= 1)
        menu << MenuEntry::item(A::MoveUp, tr("Posunúť hore"), "arrow.up");
    if (moves && state.orderPosition < state.orderCount - 1)
        menu << MenuEntry::item(A::MoveDown, tr("Posunúť dole"), "arrow.down");
    menu << MenuEntry::separator();
    menu << MenuEntry::item(A::AddProject, tr("Pridať projekt do zákazky"), "plus.circle");
    menu << MenuEntry::item(A::Recolor, tr("Zmeniť farbu zákazky"), "paintpalette");
    menu << MenuEntry::item(A::Rename, tr("Premenovať zákazku"), "pencil");
    menu << MenuEntry::separator();
    if (!state.listed.isEmpty()) {
        // The paid and hidden entries switch to their undo form only when every listed project
        // already has that state.
        if (ProjectActions::allPaid(state.listed))
            menu << MenuEntry::item(A::UnmarkAllPaid, tr("Zrušiť uhradenie všetkých"), "xmark.circle");
        else
            menu << MenuEntry::item(A::MarkAllPaid, tr("Označiť všetky ako uhradené"), "checkmark.circle.fill");
        if (ProjectActions::allHidden(state.listed))
            menu << MenuEntry::item(A::ShowAll, tr("Zobraziť všetky"), "eye");
        else
            menu << MenuEntry::item(A::HideAll, tr("Skryť všetky"), "eye.slash");
        menu << MenuEntry::item(A::Export, tr("Exportovať report…"), "doc.text.fill");
        menu << MenuEntry::separator();
    }
    menu << MenuEntry::item(A::Delete, tr("Vymazať skupinu"), "trash", true);
    return menu;
}

} // namespace tolm
