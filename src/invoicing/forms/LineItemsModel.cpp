/*
 * Holds the ordered line items of a document and the pricing they are shown with, and makes every
 * change to them. Structural changes (setting, adding, removing, moving) emit linesChanged; a
 * field edit emits lineEdited only when a compared field really changed; setPricing emits
 * pricingChanged. Gross prices, effective rates and totals are computed on demand from the current
 * pricing. A drag is started with startLineItemDrag, lands with dropLineItem and is forgotten with
 * endLineItemDrag.
 */
#include "invoicing/forms/LineItemsModel.h"

#include "invoicing/forms/ProjectHours.h"
#include "model/Formatting.h"
#include "model/UuidText.h"

#include <cmath>

namespace tolm {

LineItemsModel::LineItemsModel(QObject *parent) : QObject(parent) {}

void LineItemsModel::setPricing(const Pricing &pricing)
{
    m_pricing = pricing;
    emit pricingChanged();
}

void LineItemsModel::setItems(const QList<InvoiceLineItem> &items)
{
    m_items = items;
    // A drag started on the old list can no longer drop into the new one.
    m_draggedItemId.reset();
    emit linesChanged();
}

std::optional<InvoiceLineItem> LineItemsModel::item(const QUuid &id) const
{
    const qsizetype index = indexOf(id);
    return index < 0 ? std::nullopt : std::optional(m_items.at(index));
}

qsizetype LineItemsModel::indexOf(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).id == id)
            return i;
    }
    return -1;
}

QUuid LineItemsModel::addLineItem(bool isHeader)
{
    InvoiceLineItem line;
    line.id = QUuid::createUuid();
    // New lines start at quantity 1 in the hours unit, under a fresh id that the caller uses to
    // find the new row.
    line.quantity = 1;
    line.unit = hoursUnit();
    line.isHeader = isHeader;
    appendLine(line);
    return line.id;
}

void LineItemsModel::appendLine(const InvoiceLineItem &line)
{
    m_items.append(line);
    emit linesChanged();
}

bool LineItemsModel::removeLineItem(const QUuid &id)
{
    // The line is copied before removal so lineDeleted can carry it afterwards; linesChanged goes
    // out first.
    const auto line = item(id);
    if (!line)
        return false;
    m_items.removeIf([&id](const InvoiceLineItem &item) { return item.id == id; });
    emit linesChanged();
    emit lineDeleted(*line);
    return true;
}

void LineItemsModel::removeLines(const QList<QUuid> &ids)
{
    // Unknown ids are ignored, and no signal goes out when nothing matched.
    if (m_items.removeIf([&ids](const InvoiceLineItem &item) { return ids.contains(item.id); }) > 0)
        emit linesChanged();
}

void LineItemsModel::moveLineItem(qsizetype from, qsizetype to)
{
    // Equal or out-of-range indexes are ignored; moving 0 to 2 in A, B, C gives B, C, A.
    if (from == to || from < 0 || to < 0 || from >= m_items.size() || to >= m_items.size())
        return;
    m_items.move(from, to);
    emit linesChanged();
}

QString LineItemsModel::startLineItemDrag(const QUuid &id)
{
    m_draggedItemId = id;
    return uuidText(id);
}

bool LineItemsModel::dropLineItem(const QUuid &target)
{
    if (!m_draggedItemId)
        return false;
    const qsizetype from = indexOf(*m_draggedItemId);
    const qsizetype to = indexOf(target);
    // A drop onto the dragged line itself, or when either line is gone, moves nothing and returns
    // false; the dragged id stays until endLineItemDrag.
    if (from < 0 || to < 0 || from == to)
        return false;
    moveLineItem(from, to);
    return true;
}

void LineItemsModel::endLineItemDrag()
{
    m_draggedItemId.reset();
}

template <class Edit> void LineItemsModel::edit(const QUuid &id, Edit &&change)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    // The change is applied to a copy and compared on description, quantity, unit, unitPrice and
    // vatRate; when all five are equal nothing is stored and no signal goes out.
    InvoiceLineItem line = m_items.at(index);
    change(line);
    if (line.description == m_items.at(index).description && line.quantity == m_items.at(index).quantity &&
        line.unit == m_items.at(index).unit && line.unitPrice == m_items.at(index).unitPrice &&
        line.vatRate == m_items.at(index).vatRate)
        return;
    m_items[index] = line;
    emit lineEdited(id);
}

void LineItemsModel::setDescription(const QUuid &id, const QString &text)
{
    edit(id, [&](InvoiceLineItem &line) { line.description = text; });
}

void LineItemsModel::setQuantity(const QUuid &id, double quantity)
{
    // NaN and infinite values are dropped without a signal.
    if (std::isfinite(quantity))
        edit(id, [&](InvoiceLineItem &line) { line.quantity = quantity; });
}

void LineItemsModel::setUnit(const QUuid &id, const QString &unit)
{
    edit(id, [&](InvoiceLineItem &line) { line.unit = unit; });
}

void LineItemsModel::setUnitPrice(const QUuid &id, double unitPrice)
{
    if (std::isfinite(unitPrice))
        edit(id, [&](InvoiceLineItem &line) { line.unitPrice = unitPrice; });
}

void LineItemsModel::setVatRate(const QUuid &id, std::optional<double> rate)
{
    // An empty rate is allowed and makes the line use the document rate, as rateOf shows.
    if (rate && !std::isfinite(*rate))
        return;
    edit(id, [&](InvoiceLineItem &line) { line.vatRate = rate; });
}

void LineItemsModel::setGrossPrice(const QUuid &id, double grossPrice)
{
    const auto line = item(id);
    if (!line || !std::isfinite(grossPrice))
        return;
    const double rate = rateOf(*line);
    // The gross price is turned back into a net unit price: at 20 %, a gross 120 gives 120 / 1.2 =
    // 100; at rate 0 the gross is stored as it is.
    setUnitPrice(id, rate > 0 ? grossPrice / (1 + rate / 100) : grossPrice);
}

double LineItemsModel::rateOf(const InvoiceLineItem &line) const
{
    // A non-payer has no VAT on any line; a payer's line without its own rate uses the document
    // rate.
    return m_pricing.isVatPayer ? line.vatRate.value_or(m_pricing.documentVatRate) : 0.0;
}

double LineItemsModel::effectiveVatRate(const QUuid &id) const
{
    const auto line = item(id);
    return line ? rateOf(*line) : 0.0;
}

double LineItemsModel::grossPrice(const QUuid &id) const
{
    const auto line = item(id);
    // A unit price of 100 at 20 % gives 120; an unknown id gives 0.
    return line ? line->unitPrice * (1 + rateOf(*line) / 100) : 0.0;
}

QString LineItemsModel::lineTotalText(const QUuid &id) const
{
    const qsizetype index = indexOf(id);
    qint64 cents = 0;
    // The single line goes through the same totals routine as the whole document, so its rounding
    // matches; heading lines and unknown ids show zero.
    if (index >= 0 && !m_items.at(index).isHeader) {
        const DocumentTotals lineTotals =
            computeDocumentTotals({m_items.at(index)}, m_pricing.isVatPayer, m_pricing.documentVatRate);
        cents = lineTotals.lines.value(0).grossCents();
    }
    // Always two decimals, with the pricing's currency symbol and its position.
    return formatMoney(m_pricing.currencySymbol, 2, DocumentTotals::amount(cents), m_pricing.symbolPosition);
}

DocumentTotals LineItemsModel::totals() const
{
    return computeDocumentTotals(m_items, m_pricing.isVatPayer, m_pricing.documentVatRate);
}

} // namespace tolm
