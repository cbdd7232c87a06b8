#pragma once

#include "platform/GlobalShortcut.h"

namespace tolm {

// A global shortcut that fires when the test presses keys.
class FakeGlobalShortcut final : public GlobalShortcut {
    Q_OBJECT
public:
    using GlobalShortcut::GlobalShortcut;

    bool install(Qt::KeyboardModifiers required, Qt::Key key) override
    {
        if (m_refuse)
            return false;
        m_installed = true;
        m_required = required;
        m_key = key;
        return true;
    }
    void uninstall() override { m_installed = false; }

    // A key press anywhere on the desktop: fires when it matches the installed shortcut.
    void press(Qt::KeyboardModifiers modifiers, Qt::Key key)
    {
        if (m_installed && key == m_key && (modifiers & m_required) == m_required)
            emit activated();
    }
    void setRefusing(bool refuse) { m_refuse = refuse; }
    bool installed() const { return m_installed; }
    Qt::KeyboardModifiers requiredModifiers() const { return m_required; }
    Qt::Key key() const { return m_key; }

private:
    bool m_installed = false;
    bool m_refuse = false;
    Qt::KeyboardModifiers m_required;
    Qt::Key m_key = Qt::Key_unknown;
};

} // namespace tolm
