#include "shell/StatusTray.h"

#include "model/KeyText.h"
#include "shell/StatusIconPainter.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPixmap>

namespace tolm {

StatusTray::StatusTray(QObject *parent) : QObject(parent), m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu)
{
    m_menu->addAction(tr("Nastavenia…"), this, &StatusTray::settingsRequested);
    m_menu->addAction(keyText(QT_TRANSLATE_NOOP("keys", "check_updates_menu")), this,
                      &StatusTray::checkForUpdatesRequested);
    m_menu->addSeparator();
    m_menu->addAction(tr("Ukončiť"), this, &StatusTray::quitRequested);
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit popoverRequested();
    });
    setLook(StatusItemLook{false, QString(), QStringLiteral("Tolm")});
    m_icon->show();
}

StatusTray::~StatusTray()
{
    delete m_menu;
}

void StatusTray::setLook(const StatusItemLook &look)
{
    m_look = look;
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(paintStatusIcon(look.tracking, look.caption, size)));
    m_icon->setIcon(icon);
    m_icon->setToolTip(look.toolTip);
}

QRect StatusTray::iconGeometry() const
{
    return m_icon->geometry();
}

} // namespace tolm
