/*
 * Builds the context menu of one project row as a flat list of MenuEntry values, with the group
 * choices nested in a single submenu entry, and supplies the dialog text asked before a project is
 * ignored. Both functions are static and read only the given project. The caller carries out each
 * entry's ProjectAction, and for MoveToGroup it reads the group name from the entry's argument.
 */
#include "projects/ProjectMenu.h"

#include "model/KeyText.h"

namespace tolm {

QList<MenuEntry> ProjectMenu::entries(const FCPProject &project, const QStringList &knownGroupNames)
{
    using A = ProjectAction;
    QList<MenuEntry> menu;
    // Each toggle's label names the state the action leads to, so a paid project offers "unpaid"
    // and an unpaid one offers "paid".
    if (project.isPaid())
        menu << MenuEntry::item(A::TogglePaid, tr("Označiť ako neuhradené"), "xmark.circle");
    else
        menu << MenuEntry::item(A::TogglePaid, tr("Označiť ako uhradené"), "checkmark.circle.fill");
    if (project.isHidden())
        menu << MenuEntry::item(A::ToggleHidden, tr("Zobraziť projekt"), "eye");
    else
        menu << MenuEntry::item(A::ToggleHidden, tr("Skryť projekt"), "eye.slash");
    if (project.isIgnored())
        menu << MenuEntry::item(A::StopIgnoring, tr("Znova sledovať projekt"), "record.circle");
    else
        menu << MenuEntry::item(A::Ignore, keyText(QT_TRANSLATE_NOOP("keys", "ignore_project")), "nosign", true);
    menu << MenuEntry::item(A::Recolor, tr("Zmeniť farbu projektu"), "paintpalette");

    MenuEntry move = MenuEntry::item(A::MoveToGroup, tr("Presunúť do zákazky"), "folder.badge.plus");
    move.kind = MenuEntry::Kind::Submenu;
    MenuEntry none = MenuEntry::item(A::RemoveFromGroup, tr("Bez skupiny"), "");
    // "Bez skupiny" is checked only when the project has no event name at all.
    none.checked = !project.eventName().has_value();
    move.children << none;
    // The separator after "Bez skupiny" appears only when at least one group name follows it.
    if (!knownGroupNames.isEmpty())
        move.children << MenuEntry::separator();
    for (const QString &name : knownGroupNames) {
        // Every group entry shares the MoveToGroup action, and the name in argument tells them
        // apart. A name listed twice yields two entries, and both are checked if it is the
        // project's group.
        MenuEntry entry = MenuEntry::item(A::MoveToGroup, name, "");
        entry.argument = name;
        entry.checked = project.eventName() == name;
        move.children << entry;
    }
    move.children << MenuEntry::separator();
    move.children << MenuEntry::item(A::NewGroup, tr("Nová zákazka…"), "folder.badge.plus");
    menu << move;

    menu << MenuEntry::separator();
    menu << MenuEntry::item(A::Rename, tr("Premenovať projekt"), "pencil");
    menu << MenuEntry::item(A::Delete, tr("Vymazať projekt"), "trash", true);
    return menu;
}

Confirmation ProjectMenu::ignoreConfirmation(const FCPProject &project)
{
    return {tr("Ignorovať projekt?"),
            tr("Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými "
               "projektmi, odkiaľ ho môžeš znova sledovať.")
                .arg(project.name()),
            tr("Ignorovať"), tr("Zrušiť")};
}

} // namespace tolm
