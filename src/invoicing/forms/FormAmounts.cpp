/*
 * Turns line items into formatted money texts and labelled total rows for the document forms. Both
 * row builders compute the amounts with computeDocumentTotals, put "Základ" first and "Celkom"
 * last, and differ only in how they build the VAT rows in between.
 */
#include "invoicing/forms/FormAmounts.h"

#include "model/Formatting.h"
#include "model/Numbers.h"

#include <QCoreApplication>

namespace tolm {

namespace {

QString baseLabel()
{
    return QCoreApplication::translate("tolm::FormAmounts", "Základ", "net total of a document");
}

QString totalLabel()
{
    return QCoreApplication::translate("tolm::FormAmounts", "Celkom", "gross total of a document");
}

} // namespace

QString formAmountText(const QString &currencySymbol, double amount)
{
    // A double amount is rounded to cents first, so both entry points format the same whole-cent
    // value.
    return formCentsText(currencySymbol, roundToCents(amount));
}

QString formCentsText(const QString &currencySymbol, qint64 cents)
{
    return formatMoney(currencySymbol, 2, DocumentTotals::amount(cents));
}

QString vatRowLabel(double rate)
{
    return QStringLiteral("DPH %1 %").arg(vatRateText(rate));
}

QList<TotalsRow> newDocumentTotalsRows(const QList<InvoiceLineItem> &items, bool isVatPayer, double documentVatRate,
                                       const QString &currencySymbol)
{
    const DocumentTotals totals = computeDocumentTotals(items, isVatPayer, documentVatRate);
    QList<TotalsRow> rows{{TotalsRow::Kind::base, baseLabel(), formCentsText(currencySymbol, totals.netCents)}};
    if (isVatPayer) {
        QList<double> rates;
        // Header lines are skipped, and a line without its own rate counts with the document rate.
        // For example, lines at 20 % plus a line with no rate on a 20 % document give one rate and
        // the label "DPH 20 %"; lines at 10 % and 20 % give "DPH (mix)" with the summed VAT.
        for (const InvoiceLineItem &item : items) {
            if (!item.isHeader && !rates.contains(item.vatRate.value_or(documentVatRate)))
                rates.append(item.vatRate.value_or(documentVatRate));
        }
        rows.append({TotalsRow::Kind::vat, rates.size() == 1 ? vatRowLabel(rates.first()) : QStringLiteral("DPH (mix)"),
                     formCentsText(currencySymbol, totals.vatCents)});
    }
    rows.append({TotalsRow::Kind::total, totalLabel(), formCentsText(currencySymbol, totals.grossCents)});
    return rows;
}

QList<TotalsRow> editDocumentTotalsRows(const QList<InvoiceLineItem> &items, bool isVatPayer, double documentVatRate,
                                        const QString &currencySymbol)
{
    const DocumentTotals totals = computeDocumentTotals(items, isVatPayer, documentVatRate);
    QList<TotalsRow> rows{{TotalsRow::Kind::base, baseLabel(), formCentsText(currencySymbol, totals.netCents)}};
    // The VAT rows come only from totals.vatRates, one row per entry; isVatPayer reaches them only
    // through computeDocumentTotals.
    for (const VatRateTotal &rate : totals.vatRates)
        rows.append({TotalsRow::Kind::vat, vatRowLabel(rate.rate), formCentsText(currencySymbol, rate.vatCents)});
    rows.append({TotalsRow::Kind::total, totalLabel(), formCentsText(currencySymbol, totals.grossCents)});
    return rows;
}

} // namespace tolm
