#pragma once

#include "model/CurrencySymbolPosition.h"
#include "model/DocumentMoney.h"
#include "model/Invoice.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace tolm {

// What one currency adds to a summary card, in whole cents as the documents print them.
struct CurrencyTotal {
    QString currency; // the documents' currency code
    QString symbol;   // its symbol (the code when the table has none)
    qint64 grossCents = 0;
    qint64 netCents = 0;
    friend bool operator==(const CurrencyTotal &, const CurrencyTotal &) = default;
};

// The figures of one summary card. Amounts of different currencies are never added together: each
// currency keeps its own total, the working currency of the settings first, then the others by code.
struct SummaryFigures {
    int count = 0;
    QList<CurrencyTotal> totals;

    // "€120.00" or, with several currencies, "€1200.00 · 1000.00 Kč".
    QString grossText(CurrencySymbolPosition position) const;
    // The same for the amounts without VAT; absent when they equal the gross amounts in every currency.
    std::optional<QString> netText(CurrencySymbolPosition position) const;
};

// The two cards under the document list, over the documents the list shows (quotes never count):
// "Očakávané platby" what the documents still ask for (DocumentMoney::stillAsked, as the finance
// report counts it: a proforma whose deposit a tax document already asks for or confirms counts there
// once, as that tax document; an invoice less its credit notes), "Vyfakturované spolu" the tax
// documents, paid or not, each once (a proforma is a request, not an invoice; a final invoice counts
// net of the deposit its tax document counted). `all` are every stored document, which say which
// deposits have their tax document and which invoices their credit notes.
struct DocumentSummary {
    SummaryFigures unpaid;
    SummaryFigures invoiced;
    bool showsUnpaid() const { return unpaid.count > 0; }
    bool showsInvoiced() const { return invoiced.count > 0; }
};

DocumentSummary summarizeDocuments(const QList<InvoicePtr> &shown, const QList<InvoicePtr> &all,
                                   const QString &workingCurrency);
// The same with the money of every stored document already read.
DocumentSummary summarizeDocuments(const QList<InvoicePtr> &shown, const DocumentMoney &money,
                                   const QString &workingCurrency);

struct DocumentSummaryTexts {
    Q_DECLARE_TR_FUNCTIONS(tolm::DocumentSummaryTexts)
public:
    // "1 doklad", "3 dokladov".
    static QString countText(int count);
    // "bez DPH: " followed by the net figures.
    static QString netLine(const QString &netText);
};

} // namespace tolm
