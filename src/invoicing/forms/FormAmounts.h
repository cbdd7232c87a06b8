#pragma once

#include "model/DocumentTotals.h"

#include <QString>

namespace tolm {

// Amounts of the document forms (totals, checklist amounts): two decimals, written like every other
// amount on the screens (formatMoney: the interface's language, the symbol where the settings put it).
QString formAmountText(const QString &currencySymbol, double amount);
QString formCentsText(const QString &currencySymbol, qint64 cents);

// One row of the totals under a form's line items.
struct TotalsRow {
    enum class Kind { base, vat, total };
    Kind kind;
    QString label;
    QString amount;
    bool operator==(const TotalsRow &) const = default;
};

// The totals of the new-document form: "Základ", for a VAT payer one VAT row ("DPH 20 %" when every
// priced line has one rate, "DPH (mix)" otherwise), and "Celkom".
QList<TotalsRow> newDocumentTotalsRows(const QList<InvoiceLineItem> &items, bool isVatPayer, double documentVatRate,
                                       const QString &currencySymbol);

// The totals of the edit form: "Základ", for a VAT payer one row per rate ascending ("DPH 10 %",
// "DPH 20 %"), and "Celkom".
QList<TotalsRow> editDocumentTotalsRows(const QList<InvoiceLineItem> &items, bool isVatPayer, double documentVatRate,
                                        const QString &currencySymbol);

// "DPH 20 %", "DPH 5.5 %".
QString vatRowLabel(double rate);

} // namespace tolm
