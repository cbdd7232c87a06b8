/*
 * Runs the tray icon: builds its context menu, whose actions emit the class's request signals, and
 * turns left clicks and message clicks into signals. The picture lives in a StatusIconScene shared
 * with each StatusIconEngine handed to Qt. setLook() updates that scene. When only the time
 * changes in a visible window, it first tries presentDirectly() through the presenter and
 * otherwise installs a new engine. showNotification() remembers the notification's identifier so
 * that a click on the message can report it once.
 */
#include "shell/StatusTray.h"

#include "model/KeyText.h"
#include "model/ShownText.h"
#include "platform/TrayIconPresenter.h"
#include "shell/StatusIconEngine.h"
#include "shell/TrayMessage.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace tolm {

Q_LOGGING_CATEGORY(lcTray, "tolm.shell.tray")

namespace {
constexpr int kMessageMs = 10000;
} // namespace

StatusTray::StatusTray(QObject *parent, TrayIconPresenter *presenter)
    : QObject(parent), m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu), m_presenter(presenter),
      m_scene(std::make_shared<StatusIconScene>())
{
    m_menu->addAction(tr("Otvoriť okno"), this, &StatusTray::openWindowRequested);
    m_menu->addAction(tr("Nastavenia…"), this, &StatusTray::settingsRequested);
    m_menu->addAction(keyText(QT_TRANSLATE_NOOP("keys", "check_updates_menu")), this,
                      &StatusTray::checkForUpdatesRequested);
    m_menu->addSeparator();
    m_menu->addAction(tr("Ukončiť"), this, &StatusTray::quitRequested);
    m_icon->setContextMenu(m_menu);
    // Only a plain click (Trigger) asks for the popover; double and middle clicks emit nothing
    // here.
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit popoverRequested();
    });
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, [this] {
        // std::exchange clears the identifier as it is reported, so a second click on the same
        // message emits nothing.
        if (!m_messageIdentifier.isEmpty())
            emit notificationClicked(std::exchange(m_messageIdentifier, QString()));
    });
    // Starts from the idle look; the icon is still null here, so setLook() paints it rather than
    // skipping an equal look.
    setLook(StatusItemLook{false, QString(), QStringLiteral("Tolm")});
    m_icon->show();
}

StatusTray::~StatusTray()
{
    // The menu was created without a parent, so it is deleted here; the icon is a child of this
    // object and goes with it.
    delete m_menu;
}

const StatusItemLook &StatusTray::look() const
{
    return m_scene->look;
}

void StatusTray::setLook(const StatusItemLook &look)
{
    // Drawn again only when what it shows changes.
    if (look == m_scene->look && !m_icon->icon().isNull())
        return;
    // Only a new time goes straight into the window; a new kind of picture is repainted by Qt.
    const bool onlyTheTime = !m_scene->look.caption.isEmpty() && !look.caption.isEmpty()
                             && m_scene->look.tracking == look.tracking && !m_icon->icon().isNull();
    m_scene->look = look;
    ++m_scene->version;
    m_icon->setToolTip(plainToolTip(look.toolTip));
    // When the direct path fails, control falls through and a fresh engine is installed, as for
    // any other change.
    if (onlyTheTime && presentDirectly())
        return;
    // The icon goes to the tray as a new picture.
    m_icon->setIcon(QIcon(new StatusIconEngine(m_scene)));
}

bool StatusTray::presentDirectly()
{
    auto *window = qobject_cast<QWidget *>(m_scene->window.data());
    // Without a presenter, or without a known and visible window, the icon is repainted instead.
    if (!m_presenter || !window || !window->isVisible())
        return false;
    // The picture Qt's paint of the window would draw (StatusIconEngine::paint()).
    const QSize pixels = statusIconSquare(window->rect()).size() * window->devicePixelRatioF();
    if (!m_presenter->present(window->winId(), statusIconPicture(m_scene->look, pixels), m_scene->windowPaints))
        return false;
    // Logged once per tray: the first success sets the flag, and later ones find it already set.
    if (!std::exchange(m_toldDirect, true))
        qCInfo(lcTray) << "the tray icon's time is drawn straight into its window";
    return true;
}

QRect StatusTray::iconGeometry() const
{
    return m_icon->geometry();
}

void StatusTray::showNotification(const UserNotification &notification, const QString &clickActionTitle)
{
    const TrayMessage message = trayMessage(notification, clickActionTitle);
    // Replaces any earlier identifier, so a click is reported only for the latest message.
    m_messageIdentifier = notification.identifier;
    m_icon->showMessage(message.title, message.body, QSystemTrayIcon::Information, kMessageMs);
}

} // namespace tolm
