#pragma once

#include <QObject>

class QApplication;

namespace tolm {

// Keeps the mouse wheel from changing a choice the user is not editing: a combo box, spin box or
// date field changes with the wheel only while it has the keyboard focus, and the wheel no longer
// gives it that focus. Over any other such field the wheel scrolls what holds it, as over a label.
class WheelGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Installs one guard on the application for every window it shows.
    static void install(QApplication &application);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tolm
