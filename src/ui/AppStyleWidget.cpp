/*
 * Installs the application's widget style, a proxy over Qt's Fusion style. As each widget is
 * polished, labels get an AccentRoom helper and menus that have no style sheet of their own get
 * the shared menu style sheet. AccentRoom is a child object of its label, so it goes away with the
 * label. It watches the label's font changes and moves the top contents margin by the change in
 * style::accentOverhang.
 */
#include "ui/AppStyleWidget.h"

#include "ui/ShellStyle.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QStyleFactory>

namespace tolm {

namespace {

// Keeps its label's top margin the font's accent overhang above what the label's own code set.
class AccentRoom : public QObject {
public:
    explicit AccentRoom(QLabel *label) : QObject(label), m_label(label)
    {
        setObjectName(QStringLiteral("accentRoom"));
        label->installEventFilter(this);
        update();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::FontChange)
            update();
        // Returning false lets the label go on to handle the font change itself.
        return false;
    }

private:
    void update()
    {
        const int room = style::accentOverhang(m_label->font(), m_label->devicePixelRatioF());
        // Equal room means there is nothing to move, so the margins are not set again.
        if (room == m_room)
            return;
        QMargins margins = m_label->contentsMargins();
        // Only the difference is applied, so a margin set by the label's own code stays. A top of
        // 2 with room 3 becomes 5; if the room then falls to 1, it becomes 5 - 3 + 1 = 3.
        margins.setTop(margins.top() - m_room + room);
        m_room = room;
        m_label->setContentsMargins(margins);
    }

    QLabel *m_label;
    int m_room = 0;
};

} // namespace

// QProxyStyle takes ownership of the Fusion style it is given.
AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void AppStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Looking the helper up by its object name stops a repeated polish of the same label from
        // adding a second helper.
        if (!label->findChild<AccentRoom *>(QStringLiteral("accentRoom"), Qt::FindDirectChildrenOnly))
            new AccentRoom(label);
    } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
        // A menu's own style sheet outranks the ones it inherits ("background: transparent" on a
        // search field would leave a text field's context menu black).
        if (menu->styleSheet().isEmpty())
            menu->setStyleSheet(menuCss());
    }
}

QString AppStyle::menuCss()
{
    // The colours from ShellStyle fill the placeholders in order: the border, the selected item's
    // background, the disabled text and the separator line.
    return QStringLiteral("QMenu { background: white; color: #1d1d1f; border: 1px solid %1; padding: 4px 0px; }"
                          "QMenu::item { background: transparent; color: #1d1d1f; padding: 4px 24px 4px 24px; }"
                          "QMenu::item:selected { background: %2; color: white; }"
                          "QMenu::item:disabled { color: %3; }"
                          "QMenu::separator { height: 1px; background: %4; margin: 4px 8px; }")
        .arg(style::css(QColor(0, 0, 0, 60)), style::css(style::blue()), style::css(style::tertiaryText()),
             style::css(style::separator()));
}

} // namespace tolm
