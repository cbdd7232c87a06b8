#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <xcb/xcb.h>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace tolm::linux_platform {

// The atoms the backends read, interned once per connection.
enum class X11Atom {
    NetSupportingWmCheck,
    NetClientList,
    NetClientListStacking,
    NetActiveWindow,
    NetCurrentDesktop,
    NetWmPid,
    NetWmName,
    NetWmState,
    NetWmStateHidden,
    NetWmStateSticky,
    NetWmDesktop,
    NetWmWindowType,
    NetWmWindowTypeDesktop,
    NetWmWindowTypeDock,
    Utf8String,
    CompoundText,
    GtkApplicationId,
    KdeDesktopFile,
    Count
};

// One connection to an X server, with the atoms above.
//
// Not thread-safe by itself: X11Link hands it to one caller at a time. Reads wait through X11Batch,
// which gives up at a deadline instead of blocking on a server that does not answer.
class X11Connection {
public:
    // Connects to `display` (empty: $DISPLAY) and interns the atoms. Blocks while the server answers, so
    // callers on the main thread open connections on a worker thread. Null on failure, with the reason.
    static std::unique_ptr<X11Connection> open(const QByteArray &display, QString *error = nullptr);
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    xcb_connection_t *raw() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    const xcb_setup_t *setup() const;
    int fileDescriptor() const;
    // The server went away, the connection failed on a protocol error, or the server stopped answering
    // (a reply did not come before its deadline); it never recovers, and is replaced by a new one.
    bool broken() const;
    xcb_atom_t atom(X11Atom atom) const { return m_atoms[size_t(atom)]; }
    // The server has the screen-saver extension (MIT-SCREEN-SAVER). Looked up while connecting, so that
    // no caller waits for it later: xcb asks the server the first time an extension is used.
    bool hasScreenSaver() const { return m_hasScreenSaver; }

    // Reads the server's answers until the output buffer is empty; used after requests without replies.
    bool sync(QDeadlineTimer deadline);

    // A reply did not come in time: the server is frozen or gone. Requests sent to a server that does not
    // read them fill the socket until a write blocks, so the connection is given up.
    void markUnanswered() { m_unanswered = true; }

private:
    X11Connection(xcb_connection_t *connection, xcb_window_t root);

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    std::array<xcb_atom_t, size_t(X11Atom::Count)> m_atoms{};
    bool m_hasScreenSaver = false;
    std::atomic<bool> m_unanswered{false};
};

// Requests sent together whose replies are collected together, with one deadline for all of them.
// Replies not collected (a time-out, a broken connection) are discarded when the batch ends.
class X11Batch {
public:
    explicit X11Batch(X11Connection &connection) : m_connection(connection) {}
    ~X11Batch();
    X11Batch(const X11Batch &) = delete;
    X11Batch &operator=(const X11Batch &) = delete;

    // Adds the sequence number of a request with a reply; returns its index in the batch.
    int add(unsigned int sequence);
    int size() const { return int(m_entries.size()); }
    // Sends what is queued and waits for every reply. False when the deadline passed (the connection
    // then counts as broken) or the connection broke; the replies that did arrive stay readable.
    bool wait(QDeadlineTimer deadline);
    // The reply of request `index`, or null when the request failed or did not answer in time.
    template <typename Reply>
    const Reply *reply(int index) const
    {
        return static_cast<const Reply *>(m_entries[size_t(index)].reply);
    }

private:
    struct Entry {
        unsigned int sequence;
        void *reply = nullptr;
        bool collected = false;
    };
    X11Connection &m_connection;
    std::vector<Entry> m_entries;
};

// A property value as read from a get-property reply.
struct X11Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    int format = 0;
    QByteArray data;

    bool present() const { return type != XCB_ATOM_NONE; }
    // 32-bit items (windows, atoms, cardinals).
    std::vector<quint32> values() const;
    std::optional<quint32> first() const;
};

X11Property propertyOf(const xcb_get_property_reply_t *reply);
// Sends a get-property request for up to `maxLongs` 32-bit units of `property` of `window`.
unsigned int requestProperty(X11Connection &connection, xcb_window_t window, xcb_atom_t property,
                             quint32 maxLongs = 256);

} // namespace tolm::linux_platform
