#pragma once

#include <QDate>
#include <QWidget>

class QLineEdit;
class QSpinBox;

namespace tolm {

class DateRow;
class MethodPickerWidget;

// The dates box of the document forms: issue, delivery and due dates, the
// payment term in days (which moves the due date), the delivery method and the constant symbol.
class DocumentDatesWidget : public QWidget {
    Q_OBJECT
public:
    explicit DocumentDatesWidget(QWidget *parent = nullptr);

    struct Values {
        QDate issue;
        QDate delivery;
        QDate due;
        int dueDays = 14;
        QString deliveryMethod;
        QString constantSymbol;
    };
    // Shows the form's values (no signals).
    void showValues(const Values &values);

    DateRow *issueRow() const { return m_issue; }
    DateRow *deliveryRow() const { return m_delivery; }
    DateRow *dueRow() const { return m_due; }
    QSpinBox *dueDaysField() const { return m_dueDays; }
    MethodPickerWidget *deliveryPicker() const { return m_deliveryMethod; }
    QLineEdit *constantSymbolField() const { return m_constantSymbol; }

signals:
    void issueDateEdited(const QDate &date);
    void deliveryDateEdited(const QDate &date);
    void dueDateEdited(const QDate &date);
    void dueDaysEdited(int days);
    void deliveryMethodEdited(const QString &method);
    void constantSymbolEdited(const QString &symbol);

private:
    DateRow *m_issue;
    DateRow *m_delivery;
    DateRow *m_due;
    QSpinBox *m_dueDays;
    MethodPickerWidget *m_deliveryMethod;
    QLineEdit *m_constantSymbol;
    bool m_showing = false;
};

} // namespace tolm
