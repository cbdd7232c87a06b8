#include "shell/StatusTray.h"

#include "shell/StatusIconPainter.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPixmap>

namespace tolm {

StatusTray::StatusTray(QObject *parent) : QObject(parent), m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu)
{
    m_icon->setIcon(QIcon(QPixmap::fromImage(paintStatusIcon(false, QString()))));
    m_icon->setToolTip(QStringLiteral("Tolm"));
    QAction *quit = m_menu->addAction(QCoreApplication::translate("StatusTray", "Ukončiť"));
    connect(quit, &QAction::triggered, this, &StatusTray::quitRequested);
    m_icon->setContextMenu(m_menu);
    m_icon->show();
}

StatusTray::~StatusTray() { delete m_menu; }

} // namespace tolm
