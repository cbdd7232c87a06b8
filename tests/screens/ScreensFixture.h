#pragma once

// What the screen tests share: the projects' store fixture, a way to let queued redraws run, and the
// menu entries as a menu shows them.
#include "../projects/ProjectsFixture.h"

#include <QCoreApplication>
#include <QMenu>

namespace tolm::test {

using ScreensFixture = ProjectsFixture;

// Lets queued redraws run.
inline void settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// The text of a menu entry or button as it is drawn: "&&" is one "&", a single "&" marks the next letter.
inline QString mnemonicShown(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        result += text.at(i);
    }
    return result;
}

// The entry of `menu` or of one of its submenus that shows `shownText`.
inline QAction *findMenuAction(QMenu &menu, const QString &shownText)
{
    for (QAction *action : menu.actions()) {
        if (mnemonicShown(action->text()) == shownText)
            return action;
        if (action->menu()) {
            if (QAction *inner = findMenuAction(*action->menu(), shownText))
                return inner;
        }
    }
    return nullptr;
}

} // namespace tolm::test
