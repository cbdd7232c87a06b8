/*
 * Builds the question a form asks before it drops unsaved input, and uses it from a form's
 * reject(). askToDiscardChanges shows a self-deleting box and returns at once, running its
 * callback only for the destructive button. mayCloseForm turns that into a close check: it keeps
 * at most one open question through a QPointer, and the callback sets the form's flag and calls
 * reject() again, which then passes.
 */
#include "ui/DiscardChangesDialog.h"

#include "ui/MessageDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tolm {

QMessageBox *askToDiscardChanges(QWidget *form, std::function<void()> onDiscard)
{
    const QString question = QCoreApplication::translate("DiscardChangesDialog", "Zahodiť neuložené zmeny?");
    // The question serves as both the window title and the main text. Starting with no standard
    // buttons leaves room for the two custom buttons below.
    auto *box = new MessageDialog(QMessageBox::Question, question, question, QMessageBox::NoButton, form);
    box->setInformativeText(
        QCoreApplication::translate("DiscardChangesDialog", "Čo si vo formulári zmenil, sa neuloží."));
    QPushButton *discard =
        box->addButton(QCoreApplication::translate("DiscardChangesDialog", "Zahodiť"), QMessageBox::DestructiveRole);
    QPushButton *keep = box->addButton(QCoreApplication::translate("DiscardChangesDialog", "Pokračovať v úprave"),
                                       QMessageBox::RejectRole);
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Without a form there is no window to block, so the whole application is blocked instead.
    box->setWindowModality(form ? Qt::WindowModal : Qt::ApplicationModal);
    // The box is the context object, so the connection goes away with the box. The callback is
    // moved into the lambda, which then owns it.
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [discard, onDiscard = std::move(onDiscard)](QAbstractButton *button) {
                         if (button == discard && onDiscard)
                             onDiscard();
                     });
    // open() does not wait for an answer, so the choice arrives only through the buttonClicked
    // connection.
    box->open();
    return box;
}

bool mayCloseForm(QDialog *form, bool hasUnsavedChanges, QPointer<QMessageBox> &question, bool &discardConfirmed)
{
    if (discardConfirmed || !hasUnsavedChanges)
        return true;
    // The QPointer becomes null once the self-deleting box is gone, so another close attempt while
    // it is still open does not stack a second box.
    if (!question)
        question = askToDiscardChanges(form, [form, &discardConfirmed] {
            discardConfirmed = true;
            // This calls reject() again, and mayCloseForm now returns true because the flag is
            // set.
            form->reject();
        });
    return false;
}

} // namespace tolm
