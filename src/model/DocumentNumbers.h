#pragma once

#include "model/Invoice.h"

#include <QDate>
#include <QList>
#include <QString>

namespace tolm {

class AppSettings;

// The number proposed for a new document of `type` issued on `issued`: the next free number of the
// stem of that year and month, one above the highest sequence that the documents of that type
// already use in it (any client, paid or not, recurring templates included; removed documents
// free theirs), 1 in a stem without documents. Nothing else moves a series on, so it runs without
// gaps: every kind of new document (the form, derived documents, recurring copies) takes its number
// here, in the stem of its own issue date.
QString nextDocumentNumber(const AppSettings &settings, InvoiceType type, const QList<InvoicePtr> &documents,
                           const QDate &issued);

// True when a document of `type` other than `except` already carries `number` (compared exactly);
// a removed document no longer does.
bool isDocumentNumberTaken(const QList<InvoicePtr> &documents, InvoiceType type, const QString &number,
                           const Invoice *except = nullptr);

// The variable symbol of a document: the digit of its type (1 invoice, 2 proforma, 3 quote, 4 credit
// note) followed by the ASCII digits 0 to 9 of its number in their order, leading zeros kept, at
// most the last nine of them, so that the symbol fits the ten digits of a payment reference.
// Invoice F2025008 gives "12025008", proforma ZF2025008 "22025008"; a number without digits gives "".
// The type digit keeps the symbols of different types apart whatever the number layout (the numbers
// F/2026/001 and ZF/2026/001, or 2026001 of two types, have the same digits), so a payment never
// matches two documents; within a type the number is unique, and with it the symbol.
QString variableSymbolFor(InvoiceType type, const QString &number);

// The variable symbol a new document of `type` numbered `number` is given: variableSymbolFor() when
// no stored document other than `except` carries that symbol yet (removed documents do not count).
// Otherwise the digits of the number read the same under another layout or prefix (F2026001 and
// F/2026/001) and the symbol would match two documents: a mark 1, 2, 3… then stands between the type
// digit and the number's digits ("112026001"), the first one that gives a free symbol, the number's
// digits giving up their first ones where the ten digits are not enough. Still at most ten digits,
// never a leading zero; "" for a number without digits. The symbols documents already carry stay.
QString uniqueVariableSymbol(InvoiceType type, const QString &number, const QList<InvoicePtr> &documents,
                             const Invoice *except = nullptr);

// True when `variableSymbol` is what a document of `type` numbered `number` was given from its
// number, by the rules above (with or without a mark) or by the earlier rules (the number's digits
// alone).
bool isVariableSymbolOf(const QString &variableSymbol, InvoiceType type, const QString &number);

} // namespace tolm
