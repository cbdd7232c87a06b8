#pragma once

#include "SampleInvoices.h"
#include "model/Invoice.h"
#include "support/PdfTools.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace tolm::test {

// A one-page invoice of a small design studio, as a Slovak VAT payer issues it.
std::shared_ptr<Invoice> studioInvoice(const QString &language = QStringLiteral("sk"));

// The credit note of that invoice, as the detail issues it: its lines at negated prices, referring to
// the invoice F2024017.
std::shared_ptr<Invoice> studioCreditNote(const QString &language = QStringLiteral("sk"));

// Writes a rendered document under the invoices artifacts folder; returns its path.
QString keepSample(const QString &fileName, const QByteArray &pdf);

} // namespace tolm::test
