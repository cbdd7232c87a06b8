#pragma once

#include "model/CurrencySymbolPosition.h"
#include "model/Invoice.h"

#include <QList>
#include <QString>

namespace tolm {

// The paid proformas a new invoice can deduct, in the order of `documents`: proformas marked paid,
// of the buyer's client (`clientId`, "" for a buyer typed by hand: proformas without a client), in
// the document currency, and not yet deducted: no document names the proforma's number as its
// related number except the proforma's tax document for the received payment, credit notes and
// other proformas.
QList<InvoicePtr> deductibleProformas(const QList<InvoicePtr> &documents, const QString &clientId,
                                      const QString &currency);

// The lines that deduct a paid proforma: one per VAT rate of the proforma, quantity 1, unit "—", the
// negated net base of that rate as unit price and that rate as the line's own rate, so that a
// document billing the same work comes to zero net, zero VAT and zero total. A proforma of a seller
// outside VAT gives one line of its negated total at 0 %. A proforma without priced lines gives one
// line of 0. Descriptions read "Odpočet zálohy (<number>)", with the rate added when there are
// several.
QList<InvoiceLineItem> depositLines(const Invoice &proforma);

// True for a line that deducts a deposit: its description begins with "Odpočet zálohy", as those of
// depositLines() do.
bool isDepositLine(const InvoiceLineItem &line);

// The text of a proforma in the deposit picker: its number, two spaces and its total in
// parentheses, written as the PDF writes money ("ZF2025001  (120.00 €)").
QString proformaOptionText(const Invoice &proforma, CurrencySymbolPosition position);

} // namespace tolm
