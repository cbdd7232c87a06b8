#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QPushButton;

namespace tolm {

// Asks the day a document's payment came ("Dátum úhrady"): a date field, at most today, starting on
// `start`; the confirm button carries `confirmText` ("Označiť uhradenú" or "Uložiť"). Window-modal
// over `parent`; `chosen` comes with the day when the user confirms, nothing when it is cancelled.
class PaymentDateDialog : public QDialog {
    Q_OBJECT
public:
    PaymentDateDialog(const QDate &start, const QDate &today, const QString &confirmText, QWidget *parent = nullptr);

    // Opens the dialog and returns at once; it deletes itself when it closes.
    static PaymentDateDialog *ask(QWidget *parent, const QDate &start, const QDate &today,
                                  const QString &confirmText);

    QDateEdit *dateField() const { return m_date; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    void chosen(const QDate &day);

private:
    QDateEdit *m_date;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
};

} // namespace tolm
