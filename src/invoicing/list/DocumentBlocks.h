#pragma once

#include "model/CurrencySymbolPosition.h"
#include "model/Invoice.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace tolm {

// The texts the document detail shows, made from the document at each change. Interface captions
// ("Dodávateľ", "Odberateľ") follow the interface language; every label that belongs to the document
// comes from the label set of the document's own language, its dates from that language's locale.

// A caption and its value ("IČO" and "12345678").
struct LabelValue {
    QString label;
    QString value;
    friend bool operator==(const LabelValue &, const LabelValue &) = default;
};

// The seller's or the buyer's column.
struct PartyColumn {
    QString caption;          // "Dodávateľ" / "Odberateľ"
    QString headline;         // name (or the buyer's company); shown also when empty
    QString subheadline;      // the buyer's person under a company; empty otherwise
    QStringList captionLines; // address and country, those that are set
    QList<LabelValue> rows;   // registration, tax and VAT numbers (and the seller's IBAN) that are set
};

// The dates and payment column.
struct DatesColumn {
    QString title;            // the document's "dates" label
    QList<LabelValue> dates;  // issue, delivery and due (a quote's valid-until); as documentDateRows labels them
    QString paymentTitle;
    QList<LabelValue> paymentRows; // payment method (always, in the document's language), variable symbol when set
};

// One row of the item table.
struct ItemRow {
    bool isHeading = false; // a section heading shows only its description
    QString description;
    QString quantity;
    QString unit;
    QString unitPrice;      // net price of one unit
    QString vat;            // "20 %" or "—"
    QString grossUnitPrice;
    QString total;          // gross line total
};

// The totals under the table.
struct TotalsBlock {
    LabelValue taxBase;
    QList<LabelValue> vatRows; // a VAT payer's rates, ascending
    LabelValue total;          // total with VAT, else the total to pay (a plain total when nothing is asked)
    QString vatNote;           // the not-VAT-payer sentence, or the reverse-charge statement; else empty
    // A tax document settled by a paid deposit: nothing is left to pay.
    struct Deposit {
        QString label; // amount due
        QString note;  // "paid by deposit"
        QString value; // the money text of 0
    };
    std::optional<Deposit> deposit;
    std::optional<LabelValue> credited; // a credit note: the amount credited to the buyer
};

struct DocumentBlocks {
    PartyColumn seller;
    PartyColumn buyer;
    DatesColumn dates;
    QList<ItemRow> items;
    TotalsBlock totals;
};

DocumentBlocks documentBlocks(const Invoice &document, CurrencySymbolPosition position);

// A quantity as the item table shows it: a whole number without decimals ("2", also beyond the
// 64-bit range, written out in full), any other with two ("1.50").
QString itemQuantityText(double quantity);

// One sending of the document's e-mail log.
struct SendingRow {
    bool isReminder = false;
    QString text; // "Faktúra odoslaná na" / "Upomienka odoslaná na", or the failed attempt's words
    QString email;
    QString date;  // the user's own date and time styles
    QString time;
    QString failure; // why an attempt failed; "" for a sending
};
QList<SendingRow> sendingHistory(const Invoice &document);

struct DocumentBlockTexts {
    Q_DECLARE_TR_FUNCTIONS(tolm::DocumentBlockTexts)
};

} // namespace tolm
