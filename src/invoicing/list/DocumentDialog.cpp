/*
 * Supplies the desktop implementations behind DocumentDialogs: a save dialog and a folder picker
 * that both start in the user's documents folder, a call that shows a folder in the file manager,
 * and the e-mail sheet. desktop() packs these four free functions into the struct's std::function
 * slots, so each can be swapped independently.
 */
#include "invoicing/list/DocumentDialog.h"

#include "invoicing/list/SendInvoiceEmailSheet.h"
#include "ui/SaveFileDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>

// Used only to log a folder that the file manager failed to open.
Q_LOGGING_CATEGORY(lcDocumentDialogs, "tolm.documents.dialogs")

namespace tolm {

namespace {

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString chooseSaveFileOnDesktop(QWidget *parent, const QString &proposedName, const QString &filter)
{
    // The proposed name is placed in the documents folder, and its suffix is passed as the last
    // argument, e.g. "pdf" for "X.pdf".
    return SaveFileDialog::choose(parent, QCoreApplication::translate("tolm::DocumentDialogs", "Uložiť doklad"),
                                  QDir(documentsFolder()).filePath(proposedName), filter,
                                  QFileInfo(proposedName).suffix());
}

QString chooseFolderOnDesktop(QWidget *parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("tolm::DocumentDialogs", "Vyber priečinok"),
                       documentsFolder());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("tolm::DocumentDialogs", "Exportovať sem"));
    // A cancelled dialog or an empty selection both give "".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void openFolderOnDesktop(const QString &folder)
{
    // A failure is only logged; the user sees nothing.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        qCWarning(lcDocumentDialogs) << "the file manager did not open" << folder;
}

void openEmailSheetOnDesktop(QWidget *parent, const InvoicePtr &document, bool reminder)
{
    // The bool chooses between the sheet's reminder mode and its document mode.
    openSendInvoiceEmailSheet(parent, document, reminder ? InvoiceEmailMode::reminder : InvoiceEmailMode::document);
}

} // namespace

DocumentDialogs DocumentDialogs::desktop()
{
    return {chooseSaveFileOnDesktop, chooseFolderOnDesktop, openFolderOnDesktop, openEmailSheetOnDesktop};
}

} // namespace tolm
