/*
 * Offers the paid proformas in a combo box and writes the choice back into the NewDocumentModel.
 * Once refresh() has built a list, row 0 is "Žiadna" and row i+1 shows m_shown[i]. Both the
 * activated handler and refresh() rely on that offset. Call refresh() whenever the model's paid
 * proformas or linked advance change.
 */
#include "invoicing/forms/DepositSectionWidget.h"

#include "ui/FormPartsWidget.h"
#include "invoicing/forms/NewDocumentModel.h"
#include "ui/LabelWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tolm {

DepositSectionWidget::DepositSectionWidget(NewDocumentModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(8);
    QLabel *hint = makeLabel(tr("Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta"),
                             style::font(style::Text::Caption), style::secondaryText(), this);
    hint->setWordWrap(true);
    column->addWidget(hint);
    auto *row = new QHBoxLayout;
    row->addWidget(makeLabel(tr("Záloha"), style::font(style::Text::Subheadline), QColor(0x1D, 0x1D, 0x1F), this));
    m_picker = new QComboBox(this);
    row->addWidget(m_picker, 1);
    column->addLayout(row);
    connect(m_picker, &QComboBox::activated, this,
            [this](int index) { m_model.setLinkedAdvance(index > 0 ? m_shown.value(index - 1) : nullptr); });
    refresh();
}

void DepositSectionWidget::refresh()
{
    QList<InvoicePtr> offered = m_model.paidProformas();
    // A linked proforma that is no longer among the paid ones is put in front, so the current
    // choice stays visible and selectable.
    if (m_model.linkedAdvance() && !offered.contains(m_model.linkedAdvance()))
        offered.prepend(m_model.linkedAdvance());
    // The items are rebuilt only when the offered list changed, so an open popup is not cleared on
    // every refresh.
    if (offered != m_shown) {
        m_shown = offered;
        m_picker->clear();
        m_picker->addItem(tr("Žiadna"));
        for (const InvoicePtr &proforma : offered)
            m_picker->addItem(m_model.proformaOptionText(*proforma));
    }
    // The linked advance is looked up in m_shown rather than offered. When the list is unchanged
    // these are equal, and when it changed they were just made equal.
    const qsizetype at = m_shown.indexOf(m_model.linkedAdvance());
    m_picker->setCurrentIndex(m_model.linkedAdvance() && at >= 0 ? int(at) + 1 : 0);
}

} // namespace tolm
