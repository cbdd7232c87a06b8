#pragma once

#include <functional>

class QMessageBox;
class QString;
class QWidget;

namespace tolm {

// Asks whether a document may be stored with an issue date before the newest one of its series
// (`question` from earlierIssueDateQuestion): `confirmText` ("Vytvoriť", "Uložiť") runs `onConfirmed`;
// "Zmeniť dátum", the default and Escape, goes back to the form. Window-modal over `form`; returns at
// once and deletes itself when it closes.
QMessageBox *askEarlierIssueDate(QWidget *form, const QString &question, const QString &confirmText,
                                 std::function<void()> onConfirmed);

} // namespace tolm
