/*
 * Lays out a row of column titles, a vertical list with one row widget per model line, and two
 * buttons that add a heading or an item. The model alone holds the lines: linesChanged rebuilds
 * the list, while lineEdited and pricingChanged only refresh rows that already exist. Rows are
 * kept in m_rows by line id, so lookups and reuse survive reordering, and the shown order always
 * comes from the model.
 */
#include "invoicing/forms/LineItemsEditorWidget.h"

#include "ui/FormPartsWidget.h"
#include "invoicing/forms/InvoiceLineItemRow.h"
#include "invoicing/forms/LineItemsModel.h"
#include "ui/LabelWidget.h"
#include "ui/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

namespace {

// A width of 0 leaves the title free to stretch, as the description column does.
QLabel *columnTitle(const QString &text, int width, Qt::Alignment alignment, QWidget *parent)
{
    QLabel *label = makeLabel(text, style::font(style::Text::Caption), style::secondaryText(), parent);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

// A flat, borderless blue button with its icon left of the text, darker blue on hover.
QPushButton *addButton(const QString &text, const QString &icon, QWidget *parent)
{
    auto *button = new QPushButton(symbolIcon(icon, style::blue()), text, parent);
    button->setIconSize(QSize(13, 13));
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; "
                                         "font-size: 12px; padding: 2px 0px; text-align: left; }"
                                         "QPushButton:hover { color: %2; }")
                              .arg(style::css(style::blue()), style::css(style::blue().darker(130))));
    return button;
}

} // namespace

LineItemsEditorWidget::LineItemsEditorWidget(LineItemsModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    initFormsResources();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 6, 0, 6);
    header->setSpacing(4);
    // A fixed indent of 36 pixels (16 + 4 + 16) before the titles, so they start over the row
    // fields rather than at the left edge.
    header->addSpacing(16 + 4 + 16);
    auto *titles = new QHBoxLayout;
    titles->setSpacing(6);
    titles->addWidget(columnTitle(tr("Popis"), 0, Qt::AlignLeft, this), 1);
    using Row = InvoiceLineItemRow;
    // Title widths come from the row's own width constants, so header and rows stay aligned when
    // those change.
    titles->addWidget(columnTitle(tr("Mn."), Row::kQuantityWidth, Qt::AlignRight, this));
    titles->addWidget(columnTitle(tr("Jed."), Row::kUnitWidth, Qt::AlignHCenter, this));
    titles->addWidget(columnTitle(tr("Cena bez DPH"), Row::kUnitPriceWidth, Qt::AlignRight, this));
    titles->addWidget(columnTitle(tr("DPH %"), Row::kVatWidth, Qt::AlignHCenter, this));
    titles->addWidget(columnTitle(tr("Cena s DPH"), Row::kGrossWidth, Qt::AlignRight, this));
    titles->addWidget(columnTitle(tr("Spolu s DPH"), Row::kTotalWidth, Qt::AlignRight, this));
    header->addLayout(titles, 1);
    column->addLayout(header);
    column->addWidget(formDivider(this));

    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    column->addLayout(m_rowsLayout);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 10, 0, 0);
    buttons->setSpacing(16);
    m_addHeading = addButton(tr("Pridať skupinu"), QStringLiteral(":/forms/icons/text-justify-leading.svg"), this);
    m_addItem = addButton(tr("Pridať položku"), QStringLiteral(":/forms/icons/plus-circle.svg"), this);
    buttons->addWidget(m_addHeading);
    buttons->addWidget(m_addItem);
    buttons->addStretch(1);
    column->addLayout(buttons);

    // The new row exists as soon as addLineItem returns, because linesChanged has already run
    // rebuild directly in the same thread.
    const auto addAndFocus = [this](bool isHeader) {
        const QUuid id = m_model.addLineItem(isHeader);
        if (InvoiceLineItemRow *added = row(id))
            added->descriptionField()->setFocus();
    };
    connect(m_addHeading, &QPushButton::clicked, this, [addAndFocus] { addAndFocus(true); });
    connect(m_addItem, &QPushButton::clicked, this, [addAndFocus] { addAndFocus(false); });
    connect(&m_model, &LineItemsModel::linesChanged, this, &LineItemsEditorWidget::rebuild);
    connect(&m_model, &LineItemsModel::lineEdited, this, [this](const QUuid &id) {
        if (InvoiceLineItemRow *edited = row(id))
            edited->refresh();
    });
    // A pricing change can alter the derived prices and totals of every row, so all rows refresh.
    connect(&m_model, &LineItemsModel::pricingChanged, this, [this] {
        for (InvoiceLineItemRow *each : std::as_const(m_rows))
            each->refresh();
    });
    rebuild();
}

// m_rows is a hash with no order, so the model's item order is used; lines without a row are
// skipped.
QList<InvoiceLineItemRow *> LineItemsEditorWidget::rows() const
{
    QList<InvoiceLineItemRow *> ordered;
    for (const InvoiceLineItem &line : m_model.items()) {
        if (InvoiceLineItemRow *each = m_rows.value(line.id))
            ordered.append(each);
    }
    return ordered;
}

void LineItemsEditorWidget::rebuild()
{
    // Rows are kept by line id, so a field being typed in keeps its focus and text.
    QHash<QUuid, InvoiceLineItemRow *> kept;
    // Only the layout items are deleted; the row widgets stay alive and are added again below.
    while (m_rowsLayout->count() > 0)
        delete m_rowsLayout->takeAt(0);
    for (const InvoiceLineItem &line : m_model.items()) {
        // take() removes each reused row from m_rows, so afterwards m_rows holds exactly the rows
        // whose lines are gone.
        InvoiceLineItemRow *each = m_rows.take(line.id);
        if (!each)
            each = new InvoiceLineItemRow(m_model, line.id, line.isHeader, this);
        else
            each->refresh();
        kept.insert(line.id, each);
        m_rowsLayout->addWidget(each);
    }
    // Rows of removed lines go once the event that removed them is over (it may be their own button).
    for (InvoiceLineItemRow *gone : std::as_const(m_rows)) {
        // Hidden at once so the removed row vanishes from the list before it is actually deleted.
        gone->hide();
        gone->deleteLater();
    }
    m_rows = kept;
}

} // namespace tolm
