#pragma once

#include "invoicing/list/SendInvoiceEmailModel.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace tolm {

class SymbolWidget;

// What the sheet sends: the document itself, or a payment reminder for it.
enum class InvoiceEmailMode { document, reminder };

class SendInvoiceEmailSheet;

// Opens the send-by-e-mail sheet for a stored document, window-modal over `parent` (the document
// detail's "E-mail" opens it for the document, "Upomienka e-mailom" for a reminder). The sheet
// deletes itself when it closes; a sending under way goes on and is logged in the document.
SendInvoiceEmailSheet *openSendInvoiceEmailSheet(QWidget *parent, const InvoicePtr &invoice, InvoiceEmailMode mode,
                                                 const InvoiceEmailServices &services = InvoiceEmailServices::shared());

// The sheet: header with title and close button; without a working SMTP account a notice that sends
// the user to the settings; otherwise recipient (with the client's address at hand), copy to the
// sender, subject, body, the attached PDF's name, "Zrušiť" and "Odoslať". The outcome of a send is
// shown in an alert whose "OK" closes the sheet after a success and returns to the form after a
// failure.
class SendInvoiceEmailSheet : public QDialog {
    Q_OBJECT
public:
    SendInvoiceEmailSheet(const InvoicePtr &invoice, InvoiceEmailMode mode, const InvoiceEmailServices &services,
                          QWidget *parent = nullptr);

    SendInvoiceEmailModel &model() { return *m_model; }
    // The alert of the last send while it is shown.
    QMessageBox *resultAlert() const { return m_alert; }

private:
    QWidget *makeNotice();
    QWidget *makeForm();
    void refresh();
    void showResult(const SendInvoiceEmailModel::Result &result);

    SendInvoiceEmailModel *m_model;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_noticePage = nullptr;
    QWidget *m_formPage = nullptr;
    QLabel *m_noticeTitle = nullptr;
    QLabel *m_noticeText = nullptr;
    QLineEdit *m_to = nullptr;
    QPushButton *m_clientEmail = nullptr;
    QWidget *m_missingEmail = nullptr;
    QCheckBox *m_sendCopy = nullptr;
    QLabel *m_copyAddress = nullptr;
    QLineEdit *m_subject = nullptr;
    QPlainTextEdit *m_body = nullptr;
    QLabel *m_attachment = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_send = nullptr;
    QProgressBar *m_progress = nullptr;
    QMessageBox *m_alert = nullptr;
};

} // namespace tolm
