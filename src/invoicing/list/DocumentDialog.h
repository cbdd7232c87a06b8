#pragma once

#include "model/Invoice.h"

#include <QString>

#include <functional>

class QWidget;

namespace tolm {

// What the documents tab asks of the desktop, replaceable in tests: where to save an export, which
// folder a bulk export goes to, showing that folder, and the e-mail sheet.
struct DocumentDialogs {
    // Asks where to save a file, proposing `proposedName` in the documents folder (a confirmed
    // replacement of an existing file included); "" when the user cancels.
    std::function<QString(QWidget *parent, const QString &proposedName, const QString &filter)> chooseSaveFile;
    // Asks for a folder ("Exportovať sem"); "" when the user cancels.
    std::function<QString(QWidget *parent)> chooseFolder;
    // Shows a folder in the desktop's file manager.
    std::function<void(const QString &folder)> openFolder;
    // Opens the send-by-e-mail sheet for a document, as a payment reminder or not.
    std::function<void(QWidget *parent, const InvoicePtr &document, bool reminder)> openEmailSheet;

    // The desktop's file dialogs, its file manager and the application's e-mail sheet.
    static DocumentDialogs desktop();
};

} // namespace tolm
