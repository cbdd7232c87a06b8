/*
 * Builds the window-modal question box for an early issue date, which reports back only through
 * onConfirmed and only when its confirming button is clicked.
 */
#include "invoicing/forms/IssueDateQuestionDialog.h"

#include "ui/MessageDialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tolm {

QMessageBox *askEarlierIssueDate(QWidget *form, const QString &question, const QString &confirmText,
                                 std::function<void()> onConfirmed)
{
    const QString title = QCoreApplication::translate("IssueDateQuestionDialog", "Skorší dátum vystavenia");
    auto *box = new MessageDialog(QMessageBox::Question, title, question, QMessageBox::NoButton, form);
    // Plain text, so a document number or date in the question is never read as markup.
    box->setTextFormat(Qt::PlainText);
    QPushButton *confirm = box->addButton(confirmText, QMessageBox::AcceptRole);
    QPushButton *back =
        box->addButton(QCoreApplication::translate("IssueDateQuestionDialog", "Zmeniť dátum"), QMessageBox::RejectRole);
    // The back button is both the default and the Escape button, so neither Enter nor Escape
    // confirms.
    box->setDefaultButton(back);
    box->setEscapeButton(back);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Without a form there is no window to block, so the whole application is blocked instead.
    box->setWindowModality(form ? Qt::WindowModal : Qt::ApplicationModal);
    // The lambda holds onConfirmed for as long as the box lives; the back button, also reached by
    // Escape, runs nothing.
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [confirm, onConfirmed = std::move(onConfirmed)](QAbstractButton *button) {
                         if (button == confirm && onConfirmed)
                             onConfirmed();
                     });
    // open() does not wait, so the caller's code goes on and the answer comes later through
    // onConfirmed.
    box->open();
    return box;
}

} // namespace tolm
