#include "platform/linux/X11TrayIconPresenter.h"

#include "graphics/PictureBlend.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace tolm::linux_platform {

namespace {

xcb_connection_t *qtConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether the server takes pixels of `depth` as QImage holds them: 32 bits each, lines padded to 32
// bits, in this machine's byte order.
bool takesOurPixels(xcb_connection_t *connection, quint8 depth)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian)
        return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    }
    return false;
}

} // namespace

X11TrayIconPresenter::~X11TrayIconPresenter()
{
    release();
}

void X11TrayIconPresenter::release()
{
    if (m_context && m_qt == qtConnection()) // not once the application has closed its connection
        xcb_free_gc(m_qt, m_context);
    m_window = 0;
    m_context = 0;
    m_depth = 0;
    m_background = QImage();
}

bool X11TrayIconPresenter::adopt(xcb_window_t window)
{
    xcb_connection_t *connection = m_qt;
    release();
    xcb_generic_error_t *error = nullptr; // a window gone meanwhile: no error for Qt to log
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), &error);
    std::free(error);
    if (!geometry)
        return false;
    const quint8 depth = geometry->depth;
    const QSize size(geometry->width, geometry->height);
    std::free(geometry);
    if ((depth != 24 && depth != 32) || !takesOurPixels(connection, depth)) {
        m_refused = window;
        return false;
    }
    // The request's header is 24 bytes; the maximum length counts 4-byte units.
    const quint64 bytes = quint64(size.width()) * quint64(size.height()) * 4;
    if (size.isEmpty() || bytes + 24 > quint64(xcb_get_maximum_request_length(connection)) * 4)
        return false;
    m_window = window;
    m_depth = depth;
    m_context = xcb_generate_id(connection);
    xcb_create_gc(connection, m_context, window, 0, nullptr);
    if (depth == 24) {
        m_background = readBackground(size);
    } else {
        m_background = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_background.fill(Qt::transparent);
    }
    return !m_background.isNull();
}

QImage X11TrayIconPresenter::readBackground(const QSize &size) const
{
    // Clearing the window paints its parent-relative background; reading it back gives what the tray
    // shows behind the icon.
    xcb_clear_area(m_qt, 0, m_window, 0, 0, quint16(size.width()), quint16(size.height()));
    xcb_generic_error_t *error = nullptr; // a window not on screen cannot be read: no error for Qt to log
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        m_qt,
        xcb_get_image(m_qt, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0, 0, quint16(size.width()),
                      quint16(size.height()), ~0u),
        &error);
    std::free(error);
    if (!reply)
        return QImage();
    QImage background;
    const qsizetype pixels = qsizetype(size.width()) * size.height();
    if (reply->depth == m_depth && xcb_get_image_data_length(reply) == pixels * 4) {
        background = QImage(size, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(background.bits(), xcb_get_image_data(reply), size_t(pixels * 4));
        // The window has no alpha channel: the top byte of its pixels is padding.
        auto *pixel = reinterpret_cast<quint32 *>(background.bits());
        for (qsizetype i = 0; i < pixels; ++i)
            pixel[i] |= 0xff000000u;
    }
    std::free(reply);
    return background;
}

bool X11TrayIconPresenter::present(quintptr window, const QImage &picture, quint64 windowPaints)
{
    if (!m_qt)
        m_qt = qtConnection(); // Qt keeps one connection for the application's life
    xcb_connection_t *connection = m_qt;
    if (!connection || xcb_connection_has_error(connection) || !window || window == m_refused || picture.isNull())
        return false;
    // Qt draws the window after it was resized or uncovered: its size and background are learnt again.
    if (window != m_window || windowPaints != m_windowPaints) {
        m_windowPaints = windowPaints;
        if (!adopt(xcb_window_t(window)))
            return false;
    }
    if (m_background.isNull())
        return false;
    QImage frame = m_background.copy();
    blendOver(frame, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              QPoint((frame.width() - picture.width()) / 2, (frame.height() - picture.height()) / 2));
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_context, quint16(frame.width()),
                  quint16(frame.height()), 0, 0, 0, m_depth, quint32(frame.sizeInBytes()), frame.constBits());
    xcb_flush(connection);
    return true;
}

} // namespace tolm::linux_platform
