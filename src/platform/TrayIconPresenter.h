#pragma once

#include <QImage>
#include <QtGlobal>

namespace tolm {

// Puts a picture straight into the native window of a tray icon, past the toolkit's repaint: the
// tray icon shows the running time and changes every second.
class TrayIconPresenter {
public:
    virtual ~TrayIconPresenter() = default;

    // Shows `picture` (device pixels) in the middle of the native window `window`, over what lies under
    // the icon. `windowPaints` changes whenever the toolkit has drawn the window itself (after a resize,
    // or when it was uncovered): the window's size and background are then learnt again. False when it
    // cannot (no such window system, a window of another depth); the caller then repaints the icon.
    virtual bool present(quintptr window, const QImage &picture, quint64 windowPaints) = 0;
};

} // namespace tolm
