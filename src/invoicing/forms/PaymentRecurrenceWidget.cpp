/*
 * Shows the payment box of the new-document form: a payment-link field, a recurrence choice and a
 * note under them. User edits leave through paymentLinkEdited and recurrenceEdited, and the owner
 * writes model values back with showValues without causing those signals.
 */
#include "invoicing/forms/PaymentRecurrenceWidget.h"

#include "ui/FormPartsWidget.h"
#include "invoicing/forms/PickerOptions.h"
#include "ui/LabelWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tolm {

QString paymentLinkPlaceholder()
{
    return QStringLiteral("https://platby.example.com/zaplatit/…");
}

PaymentRecurrenceWidget::PaymentRecurrenceWidget(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(8);

    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(formRowCaption(tr("Odkaz na platbu"), this));
    m_link = new QLineEdit(this);
    m_link->setPlaceholderText(paymentLinkPlaceholder());
    m_link->setStyleSheet(formFieldCss());
    linkRow->addWidget(m_link, 1);
    column->addLayout(linkRow);
    column->addWidget(formDivider(this));

    auto *repeatRow = new QHBoxLayout;
    repeatRow->addWidget(formRowCaption(tr("Opakovať faktúru"), this));
    m_recurrence = new QComboBox(this);
    for (const PickerOption &option : recurrenceOptions())
        m_recurrence->addItem(option.text, option.value);
    m_recurrence->setMinimumWidth(200);
    repeatRow->addWidget(m_recurrence);
    repeatRow->addStretch(1);
    column->addLayout(repeatRow);

    m_note = new QWidget(this);
    auto *noteRow = new QHBoxLayout(m_note);
    noteRow->setContentsMargins(0, 0, 0, 0);
    noteRow->addWidget(formSymbol(QStringLiteral(":/forms/icons/info-circle.svg"), style::secondaryText(), 12, m_note),
                       0, Qt::AlignTop);
    QLabel *note =
        makeLabel(tr("Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť."),
                  style::font(style::Text::Caption), style::secondaryText(), m_note);
    note->setWordWrap(true);
    noteRow->addWidget(note, 1);
    column->addWidget(m_note);

    connect(m_link, &QLineEdit::textEdited, this, &PaymentRecurrenceWidget::paymentLinkEdited);
    connect(m_recurrence, &QComboBox::activated, this,
            [this](int index) { emit recurrenceEdited(RecurringFrequency(m_recurrence->itemData(index).toInt())); });
}

void PaymentRecurrenceWidget::showValues(const QString &paymentLink, RecurringFrequency frequency)
{
    // The link is rewritten only when it differs and the field is not focused, so typing is not
    // disturbed by the echoed value.
    if (m_link->text() != paymentLink && !m_link->hasFocus())
        m_link->setText(paymentLink);
    m_recurrence->setCurrentIndex(m_recurrence->findData(int(frequency)));
    // The note about automatic issuing and emailing is visible only for a frequency other than
    // none.
    m_note->setVisible(frequency != RecurringFrequency::none);
}

} // namespace tolm
