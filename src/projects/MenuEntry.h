#pragma once

#include <QList>
#include <QString>

namespace tolm {

// One entry of a context menu as the list decides it; the screen turns the entries into a menu and
// hands the chosen `action` (with `argument`) back.
struct MenuEntry {
    enum class Kind { Action, Separator, Submenu };

    Kind kind = Kind::Action;
    int action = 0;
    QString text;
    QString icon; // a symbol name ("pin.fill"); empty for none
    bool destructive = false;
    bool checked = false; // marked with a checkmark
    QString argument;     // the group name of a move entry
    QList<MenuEntry> children;

    static MenuEntry separator()
    {
        MenuEntry entry;
        entry.kind = Kind::Separator;
        return entry;
    }
    template <class Action>
    static MenuEntry item(Action action, const QString &text, const char *icon, bool destructive = false)
    {
        MenuEntry entry;
        entry.action = int(action);
        entry.text = text;
        entry.icon = QString::fromLatin1(icon);
        entry.destructive = destructive;
        return entry;
    }
};

} // namespace tolm
