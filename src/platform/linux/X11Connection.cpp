#include "platform/linux/X11Connection.h"

#include <xcb/screensaver.h>
#include <xcb/xcbext.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>

namespace tolm::linux_platform {

namespace {

constexpr std::array<const char *, size_t(X11Atom::Count)> kAtomNames = {
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_CLIENT_LIST",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW",
    "_NET_CURRENT_DESKTOP",
    "_NET_WM_PID",
    "_NET_WM_NAME",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_STICKY",
    "_NET_WM_DESKTOP",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "UTF8_STRING",
    "COMPOUND_TEXT",
    "_GTK_APPLICATION_ID",
    "_KDE_NET_WM_DESKTOP_FILE",
};

// Setting up a connection is answered at once by a live server; a server that takes longer than this
// is treated as gone.
constexpr int kSetupTimeoutMs = 5000;

} // namespace

X11Connection::X11Connection(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection), m_root(root)
{
}

X11Connection::~X11Connection() { xcb_disconnect(m_connection); }

std::unique_ptr<X11Connection> X11Connection::open(const QByteArray &display, QString *error)
{
    int screenNumber = 0;
    xcb_connection_t *raw = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (xcb_connection_has_error(raw)) {
        if (error)
            *error = QStringLiteral("cannot connect to the X server %1")
                         .arg(QString::fromLocal8Bit(display.isEmpty() ? qgetenv("DISPLAY") : display));
        xcb_disconnect(raw);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(raw));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        if (error)
            *error = QStringLiteral("the X server has no screen %1").arg(screenNumber);
        xcb_disconnect(raw);
        return nullptr;
    }
    std::unique_ptr<X11Connection> connection(new X11Connection(raw, screens.data->root));

    X11Batch batch(*connection);
    for (const char *name : kAtomNames)
        batch.add(xcb_intern_atom(raw, 0, uint16_t(std::strlen(name)), name).sequence);
    if (!batch.wait(QDeadlineTimer(kSetupTimeoutMs))) {
        if (error)
            *error = QStringLiteral("the X server did not answer");
        return nullptr;
    }
    for (int i = 0; i < batch.size(); ++i)
        if (const auto *reply = batch.reply<xcb_intern_atom_reply_t>(i))
            connection->m_atoms[size_t(i)] = reply->atom;

    // Extensions are looked up here, on the connecting thread: xcb's own look-up waits for the server
    // without a deadline.
    const xcb_query_extension_reply_t *screenSaver = xcb_get_extension_data(raw, &xcb_screensaver_id);
    if (xcb_connection_has_error(raw)) {
        if (error)
            *error = QStringLiteral("the X server went away while connecting");
        return nullptr;
    }
    connection->m_hasScreenSaver = screenSaver && screenSaver->present;
    return connection;
}

const xcb_setup_t *X11Connection::setup() const { return xcb_get_setup(m_connection); }

int X11Connection::fileDescriptor() const { return xcb_get_file_descriptor(m_connection); }

bool X11Connection::broken() const { return m_unanswered || xcb_connection_has_error(m_connection) != 0; }

bool X11Connection::sync(QDeadlineTimer deadline)
{
    X11Batch batch(*this);
    batch.add(xcb_get_input_focus(m_connection).sequence);
    return batch.wait(deadline);
}

X11Batch::~X11Batch()
{
    for (const Entry &entry : m_entries) {
        if (entry.collected)
            std::free(entry.reply);
        else if (!m_connection.broken())
            xcb_discard_reply(m_connection.raw(), entry.sequence);
    }
}

int X11Batch::add(unsigned int sequence)
{
    m_entries.push_back(Entry{sequence});
    return int(m_entries.size()) - 1;
}

bool X11Batch::wait(QDeadlineTimer deadline)
{
    xcb_connection_t *raw = m_connection.raw();
    if (xcb_flush(raw) <= 0)
        return false;
    for (Entry &entry : m_entries) {
        while (!entry.collected) {
            void *reply = nullptr;
            xcb_generic_error_t *error = nullptr;
            if (xcb_poll_for_reply(raw, entry.sequence, &reply, &error)) {
                std::free(error);
                entry.reply = reply;
                entry.collected = true;
                break;
            }
            if (m_connection.broken())
                return false;
            const qint64 remaining = deadline.remainingTime();
            if (remaining == 0) {
                m_connection.markUnanswered();
                return false;
            }
            pollfd readable{m_connection.fileDescriptor(), POLLIN, 0};
            ::poll(&readable, 1, remaining < 0 ? -1 : int(std::min<qint64>(remaining, 60000)));
        }
    }
    return true;
}

std::vector<quint32> X11Property::values() const
{
    std::vector<quint32> result;
    if (format != 32)
        return result;
    result.resize(size_t(data.size()) / 4);
    if (!result.empty()) // an empty list (a desktop with no windows) has no storage to copy into
        std::memcpy(result.data(), data.constData(), result.size() * 4);
    return result;
}

std::optional<quint32> X11Property::first() const
{
    const std::vector<quint32> all = values();
    if (all.empty())
        return std::nullopt;
    return all.front();
}

X11Property propertyOf(const xcb_get_property_reply_t *reply)
{
    X11Property property;
    if (!reply || reply->type == XCB_ATOM_NONE)
        return property;
    property.type = reply->type;
    property.format = reply->format;
    const int length = xcb_get_property_value_length(reply);
    property.data = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
    return property;
}

unsigned int requestProperty(X11Connection &connection, xcb_window_t window, xcb_atom_t property, quint32 maxLongs)
{
    return xcb_get_property(connection.raw(), 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, maxLongs).sequence;
}

} // namespace tolm::linux_platform
