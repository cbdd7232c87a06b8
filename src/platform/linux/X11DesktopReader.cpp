#include "platform/linux/X11DesktopReader.h"

#include "platform/linux/X11Connection.h"

#include <QHash>
#include <QSysInfo>

#include <algorithm>

namespace tolm::linux_platform {

namespace {

constexpr quint32 kAllDesktops = 0xFFFFFFFF;
constexpr quint32 kListLongs = 4096;
constexpr quint32 kTitleLongs = 1024;

// The requests read for each window, in batch order.
enum WindowRequest { Pid, WmClass, NetName, WmName, State, Desktop, Type, Transient, Machine, GtkId, KdeId, Geometry, Count };

QString localHostName()
{
    static const QString name = QSysInfo::machineHostName();
    return name;
}

QPair<QString, QString> splitWmClass(const QByteArray &data)
{
    // Two NUL-terminated strings in Latin-1.
    const QList<QByteArray> parts = data.split('\0');
    return {parts.size() > 0 ? QString::fromLatin1(parts.at(0)) : QString(),
            parts.size() > 1 ? QString::fromLatin1(parts.at(1)) : QString()};
}

QString plainText(const QByteArray &data)
{
    QByteArray text = data;
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return QString::fromUtf8(text);
}

} // namespace

const X11ClientWindow *X11DesktopState::window(xcb_window_t id) const
{
    if (id == 0)
        return nullptr;
    for (const X11ClientWindow &window : windows)
        if (window.id == id)
            return &window;
    return nullptr;
}

bool X11DesktopState::onScreen(const X11ClientWindow &window) const
{
    if (window.hidden || window.desktopElement)
        return false;
    if (!window.desktop || !currentDesktop || *window.desktop == kAllDesktops)
        return true;
    return *window.desktop == *currentDesktop;
}

std::optional<QString> decodeTextProperty(xcb_atom_t type, xcb_atom_t utf8String, xcb_atom_t compoundText,
                                          const QByteArray &data)
{
    QByteArray text = data;
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    if (type == utf8String)
        return QString::fromUtf8(text);
    if (type == XCB_ATOM_STRING)
        return QString::fromLatin1(text);
    if (type == compoundText)
        return text.contains('\x1b') ? QString::fromUtf8(text) : QString::fromLatin1(text);
    return std::nullopt;
}

std::optional<X11DesktopState> readDesktopState(X11Connection &connection, QDeadlineTimer deadline)
{
    xcb_connection_t *raw = connection.raw();
    const xcb_window_t root = connection.root();

    X11Batch rootBatch(connection);
    const int stackingIndex = rootBatch.add(requestProperty(connection, root, connection.atom(X11Atom::NetClientListStacking), kListLongs));
    const int listIndex = rootBatch.add(requestProperty(connection, root, connection.atom(X11Atom::NetClientList), kListLongs));
    const int activeIndex = rootBatch.add(requestProperty(connection, root, connection.atom(X11Atom::NetActiveWindow), 1));
    const int desktopIndex = rootBatch.add(requestProperty(connection, root, connection.atom(X11Atom::NetCurrentDesktop), 1));
    if (!rootBatch.wait(deadline))
        return std::nullopt;

    const X11Property stackingProperty = propertyOf(rootBatch.reply<xcb_get_property_reply_t>(stackingIndex));
    const X11Property listProperty = propertyOf(rootBatch.reply<xcb_get_property_reply_t>(listIndex));
    if (!stackingProperty.present() && !listProperty.present())
        return std::nullopt;
    const std::vector<quint32> mapping = listProperty.values();
    std::vector<quint32> stacking = stackingProperty.present() ? stackingProperty.values() : mapping;
    std::reverse(stacking.begin(), stacking.end()); // bottom-to-top becomes front to back

    X11DesktopState state;
    state.activeWindow = propertyOf(rootBatch.reply<xcb_get_property_reply_t>(activeIndex)).first().value_or(0);
    state.currentDesktop = propertyOf(rootBatch.reply<xcb_get_property_reply_t>(desktopIndex)).first();

    const xcb_atom_t utf8 = connection.atom(X11Atom::Utf8String);
    const xcb_atom_t compound = connection.atom(X11Atom::CompoundText);
    X11Batch batch(connection);
    for (const quint32 window : stacking) {
        batch.add(requestProperty(connection, window, connection.atom(X11Atom::NetWmPid), 1));
        batch.add(requestProperty(connection, window, XCB_ATOM_WM_CLASS, 64));
        batch.add(requestProperty(connection, window, connection.atom(X11Atom::NetWmName), kTitleLongs));
        batch.add(requestProperty(connection, window, XCB_ATOM_WM_NAME, kTitleLongs));
        batch.add(requestProperty(connection, window, connection.atom(X11Atom::NetWmState), 32));
        batch.add(requestProperty(connection, window, connection.atom(X11Atom::NetWmDesktop), 1));
        batch.add(requestProperty(connection, window, connection.atom(X11Atom::NetWmWindowType), 32));
        batch.add(requestProperty(connection, window, XCB_ATOM_WM_TRANSIENT_FOR, 1));
        batch.add(requestProperty(connection, window, XCB_ATOM_WM_CLIENT_MACHINE, 64));
        batch.add(requestProperty(connection, window, connection.atom(X11Atom::GtkApplicationId), 64));
        batch.add(requestProperty(connection, window, connection.atom(X11Atom::KdeDesktopFile), 64));
        batch.add(xcb_get_geometry(raw, window).sequence);
    }
    if (!batch.wait(deadline))
        return std::nullopt;

    QHash<quint32, int> mappingIndex;
    for (size_t i = 0; i < mapping.size(); ++i)
        mappingIndex.insert(mapping[i], int(i));

    for (size_t w = 0; w < stacking.size(); ++w) {
        const int base = int(w) * Count;
        auto property = [&](int request) { return propertyOf(batch.reply<xcb_get_property_reply_t>(base + request)); };
        const auto *geometry = batch.reply<xcb_get_geometry_reply_t>(base + Geometry);
        if (!geometry)
            continue; // the window was destroyed between the two round trips

        X11ClientWindow window;
        window.id = stacking[w];
        window.mappingIndex = mappingIndex.value(window.id, int(mapping.size() + w));
        window.size = QSizeF(geometry->width, geometry->height);

        const X11Property machine = property(Machine);
        const bool remote = machine.present() && plainText(machine.data) != localHostName();
        if (!remote)
            window.pid = property(Pid).first().value_or(0);

        std::tie(window.instanceName, window.className) = splitWmClass(property(WmClass).data);
        const X11Property gtkId = property(GtkId);
        const X11Property kdeId = property(KdeId);
        window.applicationId = gtkId.present() ? plainText(gtkId.data) : plainText(kdeId.data);

        const X11Property netName = property(NetName);
        if (netName.present())
            window.title = decodeTextProperty(netName.type, utf8, compound, netName.data);
        if (!window.title) {
            const X11Property wmName = property(WmName);
            if (wmName.present())
                window.title = decodeTextProperty(wmName.type, utf8, compound, wmName.data);
        }

        for (const quint32 atom : property(State).values())
            if (atom == connection.atom(X11Atom::NetWmStateHidden))
                window.hidden = true;
        for (const quint32 atom : property(Type).values())
            if (atom == connection.atom(X11Atom::NetWmWindowTypeDesktop) || atom == connection.atom(X11Atom::NetWmWindowTypeDock))
                window.desktopElement = true;
        window.desktop = property(Desktop).first();
        window.transientFor = property(Transient).first().value_or(0);
        state.windows.append(window);
    }
    return state;
}

} // namespace tolm::linux_platform
