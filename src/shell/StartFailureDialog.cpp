#include "shell/StartFailureDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

namespace tolm {

QString StartFailureDialog::text(Reason reason)
{
    switch (reason) {
    case Reason::StoreCannotOpen:
        return tr("Tolm nemôže otvoriť svoje údaje a skončí.");
    case Reason::StoreHeld:
        return tr("Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.");
    }
    return QString();
}

std::unique_ptr<QMessageBox> StartFailureDialog::make(Reason reason, const QString &detail)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Tolm"), text(reason),
                                             QMessageBox::Ok);
    box->setObjectName(QStringLiteral("startFailure"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(detail);
    // The informative text takes its own format; the detail names files and carries the store's words.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    return box;
}

void StartFailureDialog::show(Reason reason, const QString &detail)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    const auto box = make(reason, detail);
    // The application's own event loop, so that a quit (a termination signal at logout) ends it too.
    QObject::connect(box.get(), &QMessageBox::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    box->show();
    QCoreApplication::exec();
}

} // namespace tolm
