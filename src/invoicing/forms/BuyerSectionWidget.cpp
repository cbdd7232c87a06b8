/*
 * Builds the buyer box on a NewDocumentModel held by reference. It has a picker whose item data is
 * -1 for manual entry or a client's index, a column of EditRows for typed fields, and a column of
 * read-only label rows for the chosen client. User edits go straight to the model, and refresh
 * pulls the model's state back into all three parts, rebuilding the client rows only when the
 * selection differs from the one last built.
 */
#include "invoicing/forms/BuyerSectionWidget.h"

#include "invoicing/forms/EditRow.h"
#include "ui/FormPartsWidget.h"
#include "invoicing/forms/NewDocumentModel.h"
#include "ui/LabelWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

BuyerSectionWidget::BuyerSectionWidget(NewDocumentModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(10);

    auto *pickerRow = new QHBoxLayout;
    pickerRow->addWidget(formRowCaption(tr("Klient"), this, 90, style::Text::Caption));
    m_picker = new QComboBox(this);
    // Item data -1 marks manual entry; each client's data is its index in model.clients(), which
    // refresh looks up with findData.
    m_picker->addItem(tr("Ručne"), -1);
    for (int i = 0; i < model.clients().size(); ++i)
        m_picker->addItem(BuyerTexts::clientOptionText(*model.clients().at(i)), i);
    m_picker->setMinimumWidth(260);
    pickerRow->addWidget(m_picker);
    pickerRow->addStretch(1);
    column->addLayout(pickerRow);

    m_manual = new QWidget(this);
    auto *manualRows = new QVBoxLayout(m_manual);
    manualRows->setContentsMargins(0, 0, 0, 0);
    manualRows->setSpacing(10);
    for (BuyerFields::Field field : BuyerFields::fields()) {
        auto *row = new EditRow(BuyerTexts::label(field), m_manual, 90);
        manualRows->addWidget(row);
        m_manualRows.insert(field, row);
        // Each row writes its field to the model as the user types.
        connect(row, &EditRow::textEdited, this,
                [this, field](const QString &text) { m_model.setManualBuyerField(field, text); });
    }
    column->addWidget(m_manual);

    m_clientData = new QWidget(this);
    m_clientRows = new QVBoxLayout(m_clientData);
    m_clientRows->setContentsMargins(0, 0, 0, 0);
    m_clientRows->setSpacing(6);
    column->addWidget(m_clientData);

    // activated fires only for choices the user makes, so refresh's setCurrentIndex does not feed
    // back into the model.
    connect(m_picker, &QComboBox::activated, this,
            [this](int index) { m_model.setSelectedClientIdx(m_picker->itemData(index).toInt()); });
    // m_shownClient starts at -2, which no item data equals, so this first call always passes the
    // unchanged-selection check.
    refresh();
}

void BuyerSectionWidget::refresh()
{
    const int selected = m_model.selectedClientIdx();
    // findData gives -1 for data not among the items, which leaves the picker with no current
    // item.
    m_picker->setCurrentIndex(m_picker->findData(selected));
    for (BuyerFields::Field field : BuyerFields::fields())
        m_manualRows.value(field)->setText(m_model.manualBuyer().value(field));
    const ClientPtr client = m_model.selectedClient();
    // Manual rows show only for -1 and client rows only when the model resolves a client, so both
    // are hidden when an index names no client.
    m_manual->setVisible(selected == -1);
    m_clientData->setVisible(client != nullptr);
    // The client rows are rebuilt only when the selected index differs from the one last shown.
    if (selected == m_shownClient)
        return;
    m_shownClient = selected;
    // Each row is an inner layout; its widgets are deleted explicitly, because taking an item out
    // of a layout leaves its widget alive.
    while (QLayoutItem *item = m_clientRows->takeAt(0)) {
        if (QLayout *inner = item->layout()) {
            while (QLayoutItem *cell = inner->takeAt(0)) {
                delete cell->widget();
                delete cell;
            }
        }
        delete item;
    }
    if (!client)
        return;
    for (const auto &[label, value] : BuyerTexts::clientRows(*client)) {
        auto *row = new QHBoxLayout;
        row->addWidget(formRowCaption(label, m_clientData, 90, style::Text::Caption2));
        QLabel *shown = makeLabel(value, style::font(style::Text::Caption), QColor(0x1D, 0x1D, 0x1F), m_clientData);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        shown->setWordWrap(true);
        row->addWidget(shown, 1);
        m_clientRows->addLayout(row);
    }
}

// Reads back each row's caption and value labels; a row whose first two items are not both labels
// is skipped.
QStringList BuyerSectionWidget::clientRowTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_clientRows->count(); ++i) {
        QLayout *row = m_clientRows->itemAt(i)->layout();
        if (!row || row->count() < 2)
            continue;
        const auto *label = qobject_cast<QLabel *>(row->itemAt(0)->widget());
        const auto *value = qobject_cast<QLabel *>(row->itemAt(1)->widget());
        if (label && value)
            texts << label->text() + QStringLiteral(": ") + value->text();
    }
    return texts;
}

} // namespace tolm
