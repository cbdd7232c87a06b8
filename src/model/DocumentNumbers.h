#pragma once

#include "model/Invoice.h"

#include <QDate>
#include <QList>
#include <QString>

namespace tolm {

class AppSettings;

// The number proposed for a new document of `type` issued on `issued`: one above the highest
// sequence that the stored documents of that type already use in the number stem of that year and
// month (any client, paid or not, recurring templates included), and never below the series counter
// of the settings. Proposing a number advances no counter.
QString nextDocumentNumber(const AppSettings &settings, InvoiceType type, const QList<InvoicePtr> &documents,
                           const QDate &issued);

// True when a document of `type` other than `except` already carries `number` (compared exactly).
bool isDocumentNumberTaken(const QList<InvoicePtr> &documents, InvoiceType type, const QString &number,
                           const Invoice *except = nullptr);

// The variable symbol of a document number: the ASCII digits 0 to 9 of the number in their order
// (leading zeros kept), at most the last ten of them, which is all a payment reference holds.
// "F2025008" gives "2025008"; a number without digits gives "".
QString variableSymbolFromNumber(const QString &number);

} // namespace tolm
