#pragma once

#include <QPointer>

#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

namespace tolm {

// The question a form asks before closing drops what the user typed: "Zahodiť neuložené zmeny?" with
// "Zahodiť" and "Pokračovať v úprave". Keeping on editing is the default (Enter) and what Escape
// chooses, so no keystroke throws work away. Window-modal over `form`; returns at once, and
// `onDiscard` runs when the user chooses "Zahodiť". The box deletes itself when it closes.
QMessageBox *askToDiscardChanges(QWidget *form, std::function<void()> onDiscard);

// For a form's reject(): true when it may close now (nothing changed, or "Zahodiť" was chosen);
// otherwise it asks, once at a time, and "Zahodiť" sets `discardConfirmed` and closes the form again.
// `question` and `discardConfirmed` are the form's own members.
bool mayCloseForm(QDialog *form, bool hasUnsavedChanges, QPointer<QMessageBox> &question, bool &discardConfirmed);

} // namespace tolm
