#include "shell/StatusTray.h"

#include "model/ShownText.h"
#include "model/KeyText.h"
#include "shell/StatusIconEngine.h"
#include "shell/TrayMessage.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

#include <utility>

namespace tolm {

namespace {
constexpr int kMessageMs = 10000;
} // namespace

StatusTray::StatusTray(QObject *parent) : QObject(parent), m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu)
{
    m_menu->addAction(tr("Otvoriť okno"), this, &StatusTray::openWindowRequested);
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
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, [this] {
        if (!m_messageIdentifier.isEmpty())
            emit notificationClicked(std::exchange(m_messageIdentifier, QString()));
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
    // Drawn again only when what it shows changes: the icon goes to the tray as a new picture each time.
    if (look == m_look && !m_icon->icon().isNull())
        return;
    m_look = look;
    m_icon->setIcon(QIcon(new StatusIconEngine(look.tracking, look.caption)));
    m_icon->setToolTip(plainToolTip(look.toolTip));
}

QRect StatusTray::iconGeometry() const
{
    return m_icon->geometry();
}

void StatusTray::showNotification(const UserNotification &notification, const QString &clickActionTitle)
{
    const TrayMessage message = trayMessage(notification, clickActionTitle);
    m_messageIdentifier = notification.identifier;
    m_icon->showMessage(message.title, message.body, QSystemTrayIcon::Information, kMessageMs);
}

} // namespace tolm
