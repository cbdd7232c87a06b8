#pragma once

#include "model/RecurringFrequency.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace tolm {

// The payment box of the new-document form: the document's payment link and its repetition.
class PaymentRecurrenceWidget : public QWidget {
    Q_OBJECT
public:
    explicit PaymentRecurrenceWidget(QWidget *parent = nullptr);

    void showValues(const QString &paymentLink, RecurringFrequency frequency);
    QLineEdit *paymentLinkField() const { return m_link; }
    QComboBox *recurrencePicker() const { return m_recurrence; }
    // The note that a repeating document is issued and sent on its own.
    QWidget *recurrenceNote() const { return m_note; }

signals:
    void paymentLinkEdited(const QString &link);
    void recurrenceEdited(tolm::RecurringFrequency frequency);

private:
    QLineEdit *m_link;
    QComboBox *m_recurrence;
    QWidget *m_note;
};

// The example address of the payment-link fields.
QString paymentLinkPlaceholder();

} // namespace tolm
