/*
 * Reveals a file through the session bus FileManager1 service and supplies the label of the menu
 * action for it.
 */
#include "platform/linux/FreedesktopFileReveal.h"

#include "platform/linux/PlatformLog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tolm::linux_platform {

void FreedesktopFileReveal::reveal(const QString &path)
{
    // The path is made absolute and sent as a file URL, since ShowItems takes a list of URIs that
    // another process must resolve.
    const QUrl file = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // The second argument is the startup id, left empty.
    call << QStringList{file.toString()} << QString();
    // The call blocks for up to 3000 ms. An error reply or a timeout falls through to opening the
    // containing folder instead.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return;
    qCWarning(lcPlatform) << "FileManager1.ShowItems failed:" << reply.errorMessage() << "- opening the folder";
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

QString FreedesktopFileReveal::fileManagerName() const
{
    return QCoreApplication::translate("FreedesktopFileReveal", "Zobraziť v správcovi súborov");
}

} // namespace tolm::linux_platform
