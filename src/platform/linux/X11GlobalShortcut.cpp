/*
 * Grabs one key combination on the X server's root window and emits activated() when the server
 * reports a press of a grabbed keycode. grab() reads the keyboard and modifier mappings in one
 * batch and finds every keycode that produces the wanted keysym. It also finds the modifier bits
 * that Alt, Super and Num Lock sit on. It then grabs each keycode under every mask made of the
 * required bits plus a subset of the optional ones, and records each grab in m_grabs so ungrab()
 * can release it. Reconnection grabs again from m_wanted, disconnection forgets the grabs, and a
 * mapping notification ungrabs and grabs with the new layout.
 */
#include "platform/linux/X11GlobalShortcut.h"

#include "platform/linux/PlatformLog.h"
#include "platform/linux/X11Connection.h"

#include <QDeadlineTimer>

#include <cstdlib>

namespace tolm::linux_platform {

namespace {

constexpr quint32 kNumLock = 0xff7f;
constexpr quint32 kSuperLeft = 0xffeb;
constexpr quint32 kSuperRight = 0xffec;
constexpr quint32 kAltLeft = 0xffe9;
constexpr quint32 kAltRight = 0xffea;

// Which keycodes produce which keysyms, and which modifier bits the lock and super keys set.
struct KeyboardLayout {
    xcb_keycode_t firstKeycode = 0;
    int keysymsPerKeycode = 0;
    std::vector<xcb_keysym_t> keysyms;
    // Indexed by modifier bit number; readLayout leaves out the zero keycodes that mark unused
    // slots.
    std::vector<std::vector<xcb_keycode_t>> modifierKeycodes; // per modifier bit 0..7

    // Keysyms are stored row by row, keysymsPerKeycode per keycode, so index i belongs to keycode
    // firstKeycode + i / keysymsPerKeycode; with 4 per keycode and firstKeycode 8, index 10 is
    // keycode 10. Matches within one row are adjacent, so comparing with the last entry adds a
    // keycode once even when the keysym fills several columns.
    std::vector<xcb_keycode_t> keycodesOf(quint32 keysym) const
    {
        std::vector<xcb_keycode_t> result;
        // Guards the division below against an empty or malformed mapping.
        if (keysymsPerKeycode <= 0)
            return result;
        for (size_t i = 0; i < keysyms.size(); ++i) {
            if (keysyms[i] != keysym)
                continue;
            const auto keycode = xcb_keycode_t(firstKeycode + i / size_t(keysymsPerKeycode));
            if (result.empty() || result.back() != keycode)
                result.push_back(keycode);
        }
        return result;
    }

    // The modifier bit that `keysyms` are mapped to, or `fallback`.
    uint16_t maskOf(std::initializer_list<quint32> wanted, uint16_t fallback) const
    {
        for (const quint32 keysym : wanted)
            for (const xcb_keycode_t keycode : keycodesOf(keysym))
                for (size_t bit = 0; bit < modifierKeycodes.size(); ++bit)
                    for (const xcb_keycode_t modifierKeycode : modifierKeycodes[bit])
                        if (modifierKeycode == keycode)
                            return uint16_t(1u << bit);
        return fallback;
    }
};

// Both mappings are requested in one batch and awaited together for at most kGrabTimeoutMs;
// nullopt when the deadline passes or either reply is missing.
std::optional<KeyboardLayout> readLayout(X11Connection &connection)
{
    const xcb_setup_t *setup = connection.setup();
    X11Batch batch(connection);
    const int mapping = batch.add(
        xcb_get_keyboard_mapping(connection.raw(), setup->min_keycode, uint8_t(setup->max_keycode - setup->min_keycode + 1)).sequence);
    const int modifiers = batch.add(xcb_get_modifier_mapping(connection.raw()).sequence);
    if (!batch.wait(QDeadlineTimer(X11GlobalShortcut::kGrabTimeoutMs)))
        return std::nullopt;
    const auto *mappingReply = batch.reply<xcb_get_keyboard_mapping_reply_t>(mapping);
    const auto *modifierReply = batch.reply<xcb_get_modifier_mapping_reply_t>(modifiers);
    if (!mappingReply || !modifierReply)
        return std::nullopt;

    KeyboardLayout layout;
    layout.firstKeycode = setup->min_keycode;
    layout.keysymsPerKeycode = mappingReply->keysyms_per_keycode;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mappingReply);
    layout.keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mappingReply));
    const xcb_keycode_t *modifierKeycodes = xcb_get_modifier_mapping_keycodes(modifierReply);
    const int perModifier = modifierReply->keycodes_per_modifier;
    // The reply holds 8 rows of keycodes_per_modifier entries, one row per modifier bit, and a
    // zero entry is an empty slot.
    layout.modifierKeycodes.resize(8);
    for (int bit = 0; bit < 8; ++bit)
        for (int i = 0; i < perModifier; ++i)
            if (const xcb_keycode_t keycode = modifierKeycodes[bit * perModifier + i])
                layout.modifierKeycodes[size_t(bit)].push_back(keycode);
    return layout;
}

} // namespace

// Letters give their lower-case character code and digits their character code; F keys count up
// from the F1 keysym. A result of 0 marks a key install() refuses.
quint32 keysymForQtKey(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint32('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return quint32('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0xffbe + quint32(key - Qt::Key_F1);
    if (key == Qt::Key_Space)
        return 0x20;
    return 0;
}

X11GlobalShortcut::X11GlobalShortcut(QByteArray display, QObject *parent)
    : GlobalShortcut(parent), m_events(std::move(display), this)
{
    m_events.eventHandler = [this](const xcb_generic_event_t &event) { onEvent(event); };
    // Grabs made on an earlier connection died with it, so the list is emptied before grabbing
    // again on the new one.
    connect(&m_events, &X11EventConnection::connected, this, [this] {
        m_grabs.clear();
        if (m_wanted && !grab())
            qCWarning(lcPlatform) << "the global shortcut could not be grabbed; another program holds it";
    });
    connect(&m_events, &X11EventConnection::disconnected, this, [this] { m_grabs.clear(); });
    m_events.start();
}

X11GlobalShortcut::~X11GlobalShortcut() { ungrab(); }

bool X11GlobalShortcut::install(Qt::KeyboardModifiers required, Qt::Key key)
{
    // The previous shortcut is released and forgotten first, so a refused install leaves nothing
    // grabbed and nothing wanted.
    ungrab();
    m_wanted.reset();
    if (keysymForQtKey(key) == 0 || !m_events.link().hasDisplay())
        return false;
    m_wanted = Wanted{required, key};
    if (!m_events.isConnected())
        return true; // grabbed once the connection is ready
    if (grab())
        return true;
    m_wanted.reset();
    return false;
}

void X11GlobalShortcut::uninstall()
{
    ungrab();
    m_wanted.reset();
}

// Needs m_wanted set. ok stays false when there is no live connection, the layout cannot be read,
// no keycode yields the keysym, the sync times out or any grab is refused.
bool X11GlobalShortcut::grab()
{
    bool ok = false;
    m_events.link().withConnection([&](X11Connection &connection) {
        const std::optional<KeyboardLayout> layout = readLayout(connection);
        if (!layout)
            return;
        const std::vector<xcb_keycode_t> keycodes = layout->keycodesOf(keysymForQtKey(m_wanted->key));
        if (keycodes.empty())
            return;
        const uint16_t superMask = layout->maskOf({kSuperLeft, kSuperRight}, XCB_MOD_MASK_4);
        const uint16_t altMask = layout->maskOf({kAltLeft, kAltRight}, XCB_MOD_MASK_1);
        const uint16_t numLockMask = layout->maskOf({kNumLock}, XCB_MOD_MASK_2);
        const std::pair<Qt::KeyboardModifier, uint16_t> modifiers[] = {
            {Qt::ShiftModifier, XCB_MOD_MASK_SHIFT},
            {Qt::ControlModifier, XCB_MOD_MASK_CONTROL},
            {Qt::AltModifier, altMask},
            {Qt::MetaModifier, superMask},
        };
        uint16_t required = 0;
        // Caps Lock and Num Lock are optional for every shortcut, and each Qt modifier that is not
        // required joins them. Ctrl+Shift+T gives Lock, Num Lock, Alt and Super as extras: 16
        // masks per keycode.
        std::vector<uint16_t> extras{XCB_MOD_MASK_LOCK, numLockMask};
        for (const auto &[qtModifier, mask] : modifiers) {
            if (m_wanted->modifiers.testFlag(qtModifier))
                required |= mask;
            else
                extras.push_back(mask);
        }

        std::vector<xcb_void_cookie_t> cookies;
        for (const xcb_keycode_t keycode : keycodes) {
            // Each set bit of `subset` adds one extra; subset 0b0101 adds extras[0] and extras[2].
            for (unsigned subset = 0; subset < (1u << extras.size()); ++subset) {
                uint16_t mask = required;
                for (size_t i = 0; i < extras.size(); ++i)
                    if (subset & (1u << i))
                        mask |= extras[i];
                // Different subsets give the same mask when two extras share a bit, as can happen
                // once maskOf falls back; each mask is grabbed once per keycode.
                if (std::any_of(m_grabs.cbegin(), m_grabs.cend(), [&](const Grab &g) { return g.keycode == keycode && g.modifiers == mask; }))
                    continue;
                cookies.push_back(xcb_grab_key_checked(connection.raw(), 1, connection.root(), mask, keycode,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
                // Recorded before the server answers, so ungrab() also covers requests that turn
                // out refused.
                m_grabs.push_back(Grab{keycode, mask});
            }
        }
        // Bounds the wait for the grab answers to kGrabTimeoutMs; on timeout ok stays false and
        // everything is released below.
        if (!connection.sync(QDeadlineTimer(kGrabTimeoutMs)))
            return;
        ok = true;
        for (const xcb_void_cookie_t cookie : cookies) {
            // One refused keycode and mask fails the whole shortcut; xcb hands over the error,
            // which is freed here.
            if (xcb_generic_error_t *error = xcb_request_check(connection.raw(), cookie)) {
                ok = false;
                std::free(error);
            }
        }
    });
    // After any failure all recorded grabs are released, so a partial set of grabs is not kept.
    if (!ok)
        ungrab();
    return ok;
}

void X11GlobalShortcut::ungrab()
{
    // Without a live connection the ungrab requests cannot be sent, but the list is cleared all
    // the same.
    if (m_grabs.empty())
        return;
    m_events.link().withConnection([&](X11Connection &connection) {
        for (const Grab &grab : m_grabs)
            xcb_ungrab_key(connection.raw(), grab.keycode, connection.root(), grab.modifiers);
        xcb_flush(connection.raw());
    });
    m_grabs.clear();
}

void X11GlobalShortcut::onEvent(const xcb_generic_event_t &event)
{
    // The high bit marks an event sent with SendEvent; masking it handles such events alike.
    const uint8_t type = event.response_type & 0x7f;
    // A changed keyboard mapping can move the keysym to other keycodes or the modifiers to other
    // bits, so the grabs are rebuilt.
    if (type == XCB_MAPPING_NOTIFY) {
        if (m_wanted) {
            ungrab();
            grab();
        }
        return;
    }
    if (type != XCB_KEY_PRESS || !m_wanted)
        return;
    const auto &press = reinterpret_cast<const xcb_key_press_event_t &>(event);
    // Only the keycode is compared, because the server delivers a press to this grab only when the
    // modifiers match one of the grabbed masks.
    for (const Grab &grab : m_grabs) {
        if (grab.keycode == press.detail) {
            emit activated();
            return;
        }
    }
}

} // namespace tolm::linux_platform
