/*
 * Builds and drives one row of the line editor, bound to a LineItemsModel entry by its id. The
 * constructor lays out either a heading with its title field or the item cells, and connects each
 * editor so that a user edit calls the matching model setter at once. refresh reads the values
 * back from the model and skips fields that have focus. Reordering starts in the handle's event
 * filter and goes to startDrag, which opens and closes the model's drag state around QDrag::exec;
 * the drag and drop events on other rows ask the model whether to accept a drop and whether it
 * succeeded. paintEvent draws the bottom separator and the drop highlight.
 */
#include "invoicing/forms/InvoiceLineItemRow.h"

#include "ui/FormPartsWidget.h"
#include "invoicing/forms/LineItemsModel.h"
#include "ui/NumberFieldWidget.h"
#include "ui/LabelWidget.h"
#include "ui/SymbolIcon.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

namespace tolm {

namespace {

// Fixes the width so the cell lines up with the column title that uses the same width constant.
// The widget is returned so it can be passed straight to addWidget.
QWidget *fixedCell(QWidget *content, int width)
{
    content->setFixedWidth(width);
    return content;
}

} // namespace

InvoiceLineItemRow::InvoiceLineItemRow(LineItemsModel &model, const QUuid &id, bool isHeader, QWidget *parent)
    : QWidget(parent), m_model(model), m_id(id), m_isHeader(isHeader)
{
    initFormsResources();
    setAcceptDrops(true);
    auto *row = new QHBoxLayout(this);
    // The one pixel of bottom margin keeps child widgets off the separator line that paintEvent
    // draws across the last row of pixels.
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(4);

    m_handle = formSymbol(QStringLiteral(":/forms/icons/line-3-horizontal.svg"), style::tertiaryText(), 14, this);
    m_handle->setFixedWidth(16);
    m_handle->setCursor(Qt::OpenHandCursor);
    m_handle->setToolTip(tr("Potiahnutím presunieš riadok"));
    // The filter sends presses and moves on the handle to eventFilter, which turns them into a
    // drag.
    m_handle->installEventFilter(this);
    row->addWidget(m_handle);

    m_delete = new QToolButton(this);
    QColor red = style::red();
    red.setAlphaF(0.7);
    m_delete->setIcon(symbolIcon(QStringLiteral(":/forms/icons/minus-circle-fill.svg"), red));
    m_delete->setIconSize(QSize(13, 13));
    m_delete->setAutoRaise(true);
    m_delete->setFixedSize(16, 16);
    m_delete->setCursor(Qt::PointingHandCursor);
    m_delete->setToolTip(isHeader ? tr("Odstrániť skupinu") : tr("Odstrániť položku"));
    m_delete->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    // Deletion is left to the model, by id.
    connect(m_delete, &QToolButton::clicked, this, [this] { m_model.removeLineItem(m_id); });
    row->addWidget(m_delete);

    if (isHeader) {
        auto *heading = new QFrame(this);
        heading->setObjectName(QStringLiteral("lineHeading"));
        QColor tint = style::secondaryText();
        tint.setAlphaF(0.08);
        heading->setStyleSheet(
            QStringLiteral("QFrame#lineHeading { background: %1; border-radius: 5px; }").arg(style::css(tint)));
        auto *inner = new QHBoxLayout(heading);
        inner->setContentsMargins(8, 7, 8, 7);
        inner->setSpacing(8);
        inner->addWidget(
            formSymbol(QStringLiteral(":/forms/icons/text-justify-leading.svg"), style::secondaryText(), 12, heading));
        m_description = new QLineEdit(heading);
        m_description->setPlaceholderText(tr("Nadpis sekcie (napr. Grafické práce)"));
        m_description->setFont(style::font(style::Text::Subheadline, QFont::Bold));
        m_description->setStyleSheet(formFieldCss(true));
        inner->addWidget(m_description, 1);
        row->addWidget(heading, 1);
        // For headings only, this replaces the margins set above. It gives more room above and
        // below than an item row has, while still keeping the separator's pixel at the bottom.
        row->setContentsMargins(0, 3, 0, 4);
    } else {
        auto *cells = new QHBoxLayout;
        cells->setSpacing(6);
        cells->setContentsMargins(0, 6, 0, 6);
        m_description = new QLineEdit(this);
        m_description->setPlaceholderText(tr("Popis"));
        m_description->setStyleSheet(formFieldCss());
        cells->addWidget(m_description, 1);

        m_quantity = new NumberFieldWidget(0, -1, this);
        cells->addWidget(fixedCell(m_quantity, kQuantityWidth));
        m_unit = new QLineEdit(this);
        m_unit->setStyleSheet(formFieldCss());
        cells->addWidget(fixedCell(m_unit, kUnitWidth));
        m_unitPrice = new NumberFieldWidget(0, 2, this);
        cells->addWidget(fixedCell(m_unitPrice, kUnitPriceWidth));

        auto *vatCell = new QWidget(this);
        auto *vatRow = new QHBoxLayout(vatCell);
        vatRow->setContentsMargins(0, 0, 0, 0);
        vatRow->setSpacing(2);
        m_vat = new NumberFieldWidget(0, 2, vatCell);
        m_vat->setFixedWidth(38);
        m_vat->setToolTip(tr("Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu"));
        vatRow->addWidget(m_vat);
        vatRow->addWidget(
            makeLabel(QStringLiteral("%"), style::font(style::Text::Caption), style::secondaryText(), vatCell));
        cells->addWidget(fixedCell(vatCell, kVatWidth));

        m_gross = new NumberFieldWidget(2, 2, this);
        cells->addWidget(fixedCell(m_gross, kGrossWidth));
        m_total = makeLabel(QString(), style::monospacedDigits(style::Text::Subheadline), style::secondaryText(), this);
        m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cells->addWidget(fixedCell(m_total, kTotalWidth));
        row->addLayout(cells, 1);

        // Quantity, unit price and gross price ignore an empty value, so clearing one of them
        // keeps the model's number. The VAT field below instead passes the empty value on, which
        // its tooltip describes as taking the document's rate.
        connect(m_quantity, &NumberFieldWidget::valueEdited, this, [this](std::optional<double> value) {
            if (value)
                m_model.setQuantity(m_id, *value);
        });
        connect(m_unit, &QLineEdit::textEdited, this, [this](const QString &text) { m_model.setUnit(m_id, text); });
        connect(m_unitPrice, &NumberFieldWidget::valueEdited, this, [this](std::optional<double> value) {
            if (value)
                m_model.setUnitPrice(m_id, *value);
        });
        connect(m_vat, &NumberFieldWidget::valueEdited, this,
                [this](std::optional<double> value) { m_model.setVatRate(m_id, value); });
        connect(m_gross, &NumberFieldWidget::valueEdited, this, [this](std::optional<double> value) {
            if (value)
                m_model.setGrossPrice(m_id, *value);
        });
    }
    // Connected after the branch because both kinds create m_description: a heading's text and an
    // item's description go through the same setter.
    connect(m_description, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_model.setDescription(m_id, text); });
    // Fills the new row from the model before it is shown.
    refresh();
}

void InvoiceLineItemRow::refresh()
{
    const auto line = m_model.item(m_id);
    // If the model no longer knows the id, the widgets are left as they are.
    if (!line)
        return;
    // Skipping a focused field keeps the text being typed from being replaced. Resetting the
    // cursor to 0 makes a long text show its start.
    if (!m_description->hasFocus() && m_description->text() != line->description) {
        m_description->setText(line->description);
        m_description->setCursorPosition(0);
    }
    if (m_isHeader)
        return;
    const LineItemsModel::Pricing &pricing = m_model.pricing();
    m_quantity->showValue(line->quantity);
    if (!m_unit->hasFocus() && m_unit->text() != line->unit)
        m_unit->setText(line->unit);
    m_unitPrice->showValue(line->unitPrice);
    // For a VAT payer, the empty field hints the document's rate and shows the line's own rate if
    // it has one. Otherwise the field shows nothing, with placeholder 0, and like the gross price
    // it cannot be edited.
    m_vat->setPlaceholderText(pricing.isVatPayer ? m_vat->textFor(pricing.documentVatRate) : QStringLiteral("0"));
    m_vat->showValue(pricing.isVatPayer ? line->vatRate : std::nullopt);
    m_vat->setEnabled(pricing.isVatPayer);
    m_gross->showValue(m_model.grossPrice(m_id));
    m_gross->setEnabled(pricing.isVatPayer);
    m_total->setText(m_model.lineTotalText(m_id));
}

bool InvoiceLineItemRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_handle) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The press is consumed and its position is only remembered; the drag starts on a
            // later move.
            m_pressAt = static_cast<QMouseEvent *>(event)->position().toPoint();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto *move = static_cast<QMouseEvent *>(event);
            // A drag starts only while the left button is held and the pointer has moved at least
            // the platform's drag distance from the press. With a distance of 10, a move from
            // (4,4) to (9,10) counts 5 + 6 = 11, which starts the drag.
            if ((move->buttons() & Qt::LeftButton) &&
                (move->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
                startDrag();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InvoiceLineItemRow::startDrag()
{
    auto *mime = new QMimeData;
    // The model records this row as the one being dragged and returns the text the drag carries.
    // Other rows accept a drop only while the model reports a dragged id.
    mime->setText(m_model.startLineItemDrag(m_id));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    const QPixmap picture = grab();
    // The drag picture is the row's current look, scaled down to at most 420 pixels wide; narrower
    // rows keep their own width.
    drag->setPixmap(picture.scaledToWidth(qMin(picture.width(), 420), Qt::SmoothTransformation));
    drag->setHotSpot(QPoint(8, picture.height() / 2));
    m_handle->setCursor(Qt::ClosedHandCursor);
    // exec runs a nested event loop during which this row may be deleted. The model is therefore
    // held in a local reference, and self tells afterwards whether the row still exists before its
    // handle is touched.
    LineItemsModel &model = m_model;
    const QPointer<InvoiceLineItemRow> self(this);
    drag->exec(Qt::MoveAction);
    // Dropped anywhere or cancelled: nothing of the drag is left for a later drop.
    model.endLineItemDrag();
    if (self)
        m_handle->setCursor(Qt::OpenHandCursor);
}

void InvoiceLineItemRow::dragEnterEvent(QDragEnterEvent *event)
{
    const auto &dragged = m_model.draggedItemId();
    // Text data is not enough on its own: the model must have a drag under way and the dragged row
    // must be a different one, so a row is never its own drop target.
    if (event->mimeData()->hasText() && dragged && *dragged != m_id) {
        event->acceptProposedAction();
        setDropTarget(true);
        return;
    }
    event->ignore();
}

void InvoiceLineItemRow::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropTarget(false);
    QWidget::dragLeaveEvent(event);
}

void InvoiceLineItemRow::dropEvent(QDropEvent *event)
{
    // The highlight is cleared first, whatever the outcome. The drop is accepted only when
    // dropLineItem returns true.
    setDropTarget(false);
    if (event->mimeData()->hasText() && m_model.dropLineItem(m_id))
        event->acceptProposedAction();
    else
        event->ignore();
}

void InvoiceLineItemRow::setDropTarget(bool on)
{
    // Repaints only when the state actually changes.
    if (on == m_dropTarget)
        return;
    m_dropTarget = on;
    update();
}

void InvoiceLineItemRow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    // The separator sits in the bottom pixel row and is drawn on every paint, after the base
    // widget has painted.
    p.fillRect(QRect(0, height() - 1, width(), 1), style::separator());
    if (m_dropTarget) {
        QColor tint = style::blue();
        tint.setAlphaF(0.10);
        // The tint covers everything except the separator row, and a 2 pixel blue bar marks the
        // top edge.
        p.fillRect(rect().adjusted(0, 0, 0, -1), tint);
        p.fillRect(QRect(0, 0, width(), 2), style::blue());
    }
}

} // namespace tolm
