#pragma once

#include "platform/GlobalShortcut.h"
#include "platform/linux/X11EventConnection.h"

#include <optional>
#include <vector>

namespace tolm::linux_platform {

// A system-wide shortcut grabbed on the X server (a passive key grab on the root window).
//
// Qt::MetaModifier is the Super ("Windows") key. A grab matches modifiers exactly, so the key is grabbed
// with the required modifiers plus every combination of the ones that may be held as well: Caps Lock,
// Num Lock and whichever of Shift, Control, Alt and Super are not required. A combination without all
// required modifiers is never grabbed, so Super+Shift+T leaves Ctrl+Shift+T to the browsers.
//
// install() answers at once. When the connection to the X server is still being made it keeps the
// shortcut and grabs it as soon as the connection is ready (a refusal then only reaches the log); the
// shortcut is grabbed again after the server came back or the keyboard layout changed.
class X11GlobalShortcut final : public GlobalShortcut {
    Q_OBJECT
public:
    static constexpr int kGrabTimeoutMs = 500;

    explicit X11GlobalShortcut(QByteArray display = {}, QObject *parent = nullptr);
    ~X11GlobalShortcut() override;

    bool install(Qt::KeyboardModifiers required, Qt::Key key) override;
    void uninstall() override;

    bool isConnected() const { return m_events.isConnected(); }
    // The number of key grabs held now (0 when nothing is installed or the grab failed).
    int grabCount() const { return int(m_grabs.size()); }

private:
    struct Wanted {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
    };
    struct Grab {
        xcb_keycode_t keycode;
        uint16_t modifiers;
    };

    bool grab();
    void ungrab();
    void onEvent(const xcb_generic_event_t &event);

    X11EventConnection m_events;
    std::optional<Wanted> m_wanted;
    std::vector<Grab> m_grabs;
};

// The X keysym of a Qt key: letters, digits, F1–F24 and space; 0 when there is none.
quint32 keysymForQtKey(Qt::Key key);

} // namespace tolm::linux_platform
