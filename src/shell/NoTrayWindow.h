#pragma once

#include <QWidget>

class QPushButton;

namespace tolm {

// Shown at start where the desktop has no system tray: the tray icon, the application's usual face,
// cannot show, so this window says that Tolm runs and tracks, and keeps the main window and quitting
// at hand. It closes by itself once a tray appears (the icon then shows there).
class NoTrayWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoTrayWindow(QWidget *parent = nullptr);

    QPushButton *openWindowButton() const { return m_open; }
    QPushButton *quitButton() const { return m_quit; }
    QString text() const;

signals:
    void openMainWindowRequested();
    void quitRequested();

private:
    QPushButton *m_open;
    QPushButton *m_quit;
};

} // namespace tolm
