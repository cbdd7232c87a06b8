/*
 * Lays out the date rows, the payment-term spin box, the delivery-method picker and the
 * constant-symbol field, and re-emits their edits as this widget's own signals. showValues pushes
 * the form's values in while m_showing is set. The spin box handler checks that flag, so values
 * set from code are not reported as edits. The constant symbol uses textEdited, which fires only
 * on user typing and not on setText.
 */
#include "invoicing/forms/DocumentDatesWidget.h"

#include "invoicing/forms/DateRow.h"
#include "ui/FormPartsWidget.h"
#include "invoicing/forms/MethodPickerWidget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tolm {

DocumentDatesWidget::DocumentDatesWidget(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(8);
    // Each DateRow reports through dateEdited. The issue row is connected as soon as it exists,
    // and the other two are connected after all three are added.
    m_issue = new DateRow(tr("Dátum vystavenia"), this);
    column->addWidget(m_issue);
    connect(m_issue, &DateRow::dateEdited, this, &DocumentDatesWidget::issueDateEdited);
    m_delivery = new DateRow(tr("Dátum dodania"), this);
    column->addWidget(m_delivery);
    m_due = new DateRow(tr("Dátum splatnosti"), this);
    column->addWidget(m_due);
    connect(m_delivery, &DateRow::dateEdited, this, &DocumentDatesWidget::deliveryDateEdited);
    connect(m_due, &DateRow::dateEdited, this, &DocumentDatesWidget::dueDateEdited);

    auto *termRow = new QHBoxLayout;
    termRow->addWidget(formRowCaption(tr("Splatnosť (dni)"), this));
    m_dueDays = new QSpinBox(this);
    // A due date before the issue date is no payment term: the term starts at 0 (due on issue).
    m_dueDays->setRange(0, 365);
    m_dueDays->setAlignment(Qt::AlignRight);
    m_dueDays->setFixedWidth(72);
    termRow->addWidget(m_dueDays);
    termRow->addStretch(1);
    column->addLayout(termRow);
    // valueChanged also fires on setValue. The flag filters out the values that showValues sets,
    // so only the user's changes become dueDaysEdited.
    connect(m_dueDays, &QSpinBox::valueChanged, this, [this](int days) {
        if (!m_showing)
            emit dueDaysEdited(days);
    });

    auto *deliveryRow = new QHBoxLayout;
    // Top alignment keeps the caption level with the first line of the picker when the picker
    // grows taller.
    deliveryRow->setAlignment(Qt::AlignTop);
    QLabel *deliveryCaption = formRowCaption(tr("Spôsob dodania"), this);
    // The small top margin lines the caption's text up with the picker's first row.
    deliveryCaption->setContentsMargins(0, 4, 0, 0);
    deliveryRow->addWidget(deliveryCaption, 0, Qt::AlignTop);
    m_deliveryMethod = new MethodPickerWidget(MethodKind::delivery, this);
    m_deliveryMethod->setMaximumWidth(420);
    deliveryRow->addWidget(m_deliveryMethod, 1);
    deliveryRow->addStretch(0);
    column->addLayout(deliveryRow);
    connect(m_deliveryMethod, &MethodPickerWidget::valueEdited, this, &DocumentDatesWidget::deliveryMethodEdited);

    auto *symbolRow = new QHBoxLayout;
    symbolRow->addWidget(formRowCaption(tr("Konštantný symbol"), this));
    m_constantSymbol = new QLineEdit(this);
    m_constantSymbol->setFixedWidth(100);
    m_constantSymbol->setStyleSheet(formFieldCss());
    symbolRow->addWidget(m_constantSymbol);
    symbolRow->addStretch(1);
    column->addLayout(symbolRow);
    connect(m_constantSymbol, &QLineEdit::textEdited, this, &DocumentDatesWidget::constantSymbolEdited);
}

void DocumentDatesWidget::showValues(const Values &values)
{
    // The flag stays set for the whole update, so any valueChanged raised inside is ignored. It is
    // cleared only after the last field.
    m_showing = true;
    m_issue->setDate(values.issue);
    m_delivery->setDate(values.delivery);
    m_due->setDate(values.due);
    // A focused spin box is left alone, so a number being typed is not overwritten mid-edit. An
    // equal value skips setValue and the signal it would raise.
    if (m_dueDays->value() != values.dueDays && !m_dueDays->hasFocus())
        m_dueDays->setValue(values.dueDays);
    m_deliveryMethod->setValue(values.deliveryMethod);
    // The same rule applies to the text field. Skipping setText while focused keeps the user's
    // typing and cursor in place.
    if (m_constantSymbol->text() != values.constantSymbol && !m_constantSymbol->hasFocus())
        m_constantSymbol->setText(values.constantSymbol);
    m_showing = false;
}

} // namespace tolm
