#pragma once

#include <QObject>

namespace tolm {

// One system-wide keyboard shortcut that works while other applications are in front.
//
// Lives on the main thread. The shortcut fires when `key` is pressed while at least the `required`
// modifiers are held; further modifiers held at the same time do not prevent it.
class GlobalShortcut : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~GlobalShortcut() override = default;

    // Installs the shortcut, replacing an earlier one. False when the desktop does not allow it (no
    // window-system access, or the combination is taken by another program).
    virtual bool install(Qt::KeyboardModifiers required, Qt::Key key) = 0;
    virtual void uninstall() = 0;

signals:
    void activated();
};

} // namespace tolm
