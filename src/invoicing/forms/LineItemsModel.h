#pragma once

#include "model/CurrencySymbolPosition.h"
#include "model/DocumentTotals.h"
#include "model/InvoiceLineItem.h"

#include <QObject>

#include <optional>

namespace tolm {

// The lines of a document while a form edits them: ordinary items and section headings, in order.
// Both document forms keep one; the line editor binds to it, and the new-document form adds project
// hours and deposit lines to it. Every edit is written at once; the form decides what happens to the
// lines afterwards (stored with a new document, written back by "Uložiť", or dropped).
class LineItemsModel : public QObject {
    Q_OBJECT
public:
    // What every line is priced with: the document's currency symbol, its rate for lines without one
    // of their own, whether the seller charges VAT, and where the symbol of a line total stands.
    struct Pricing {
        QString currencySymbol = QStringLiteral("€");
        double documentVatRate = 23;
        bool isVatPayer = true;
        CurrencySymbolPosition symbolPosition = CurrencySymbolPosition::before;
    };

    explicit LineItemsModel(QObject *parent = nullptr);

    const Pricing &pricing() const { return m_pricing; }
    void setPricing(const Pricing &pricing);

    const QList<InvoiceLineItem> &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    // Replaces every line (a form opening on a stored document).
    void setItems(const QList<InvoiceLineItem> &items);
    std::optional<InvoiceLineItem> item(const QUuid &id) const;
    // Position of the first line with that id; -1 when there is none.
    qsizetype indexOf(const QUuid &id) const;

    // Appends a new line: a fresh id, no description, quantity 1, unit "hod." (translated), price 0,
    // no own rate; a heading when asked. Returns its id.
    QUuid addLineItem(bool isHeader);
    // Appends a line made elsewhere (project hours, a deposit), keeping its id.
    void appendLine(const InvoiceLineItem &line);
    // The delete button of a row: removes the line and reports it through lineDeleted.
    bool removeLineItem(const QUuid &id);
    // Removes lines that the form itself added (no lineDeleted).
    void removeLines(const QList<QUuid> &ids);
    // Moves the line at `from` so that it ends at position `to` (either direction); positions outside
    // the list change nothing.
    void moveLineItem(qsizetype from, qsizetype to);

    // Drag and drop between rows: a drag starts on a row (the payload is the line's id as text), a
    // drop on another row moves the dragged line there, and a drag that ends, dropped or cancelled,
    // leaves nothing behind, so a later drop from elsewhere moves nothing.
    QString startLineItemDrag(const QUuid &id);
    bool dropLineItem(const QUuid &target);
    void endLineItemDrag();
    const std::optional<QUuid> &draggedItemId() const { return m_draggedItemId; }

    // Edits of one line. Numbers that are not finite are refused.
    void setDescription(const QUuid &id, const QString &text);
    void setQuantity(const QUuid &id, double quantity);
    void setUnit(const QUuid &id, const QString &unit);
    void setUnitPrice(const QUuid &id, double unitPrice);
    // The line's own VAT rate; absent puts the line back on the document's rate.
    void setVatRate(const QUuid &id, std::optional<double> rate);
    // Stores the net price that gives this price with the line's VAT (the price itself without VAT).
    void setGrossPrice(const QUuid &id, double grossPrice);

    // The rate a line is taxed at: its own, else the document's (0 when the seller charges no VAT).
    double effectiveVatRate(const QUuid &id) const;
    // The unit price with that VAT, not rounded.
    double grossPrice(const QUuid &id) const;
    // The line's amount as the document prints it (with VAT for a VAT payer, net otherwise), written
    // with the symbol where the settings put it ("120.00 €", "€120.00").
    QString lineTotalText(const QUuid &id) const;

    // The document's totals over these lines, as the PDF computes them.
    DocumentTotals totals() const;

signals:
    // Lines were added, removed, moved or replaced.
    void linesChanged();
    // The values of one line changed.
    void lineEdited(const QUuid &id);
    // The user deleted a line (after it has left the list).
    void lineDeleted(const tolm::InvoiceLineItem &line);
    // The pricing changed: every row's VAT, gross price and total may read differently.
    void pricingChanged();

private:
    template <class Edit> void edit(const QUuid &id, Edit &&change);
    double rateOf(const InvoiceLineItem &line) const;

    QList<InvoiceLineItem> m_items;
    Pricing m_pricing;
    std::optional<QUuid> m_draggedItemId;
};

} // namespace tolm
