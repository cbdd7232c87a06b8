/*
 * Turns a document's line items into the cents it prints: each line's net from quantity × price,
 * lines grouped by VAT rate, one tax per rate on the rate's summed base, and totals added from
 * those rounded parts. Helpers round plain amounts to cents and print rates as text.
 */
#include "model/DocumentTotals.h"

#include "model/Numbers.h"

#include <QMap>

#include <cmath>

namespace tolm {

namespace {

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// Rates are grouped by their value to a millionth of a percent, which absorbs binary noise.
qint64 rateKey(double rate)
{
    // Rates 20 and 19.9999999999 both give 20000000 and so share one group.
    return std::llround(rate * 1e6);
}

// cents × rate % in whole cents, from the rate as written.
qint64 vatOf(qint64 cents, double rate)
{
    // A product that cannot be computed counts as no VAT.
    return roundedDecimalProduct(double(cents), rate, -2).value_or(0);
}

} // namespace

qint64 lineNetCents(const InvoiceLineItem &item)
{
    return roundedDecimalProduct(item.quantity, item.unitPrice, 2).value_or(0);
}

qint64 roundToCents(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    double cents = amount * 100.0;
    // Drop the binary noise of the multiplication (1.005 × 100 is 100.49999…) before rounding.
    cents = std::round(cents * 1e4) / 1e4;
    // Keeps the value inside the range llround can return as a qint64.
    if (std::fabs(cents) >= 9.0e18)
        return 0;
    return std::llround(cents);
}

QString vatRateText(double rate)
{
    if (!std::isfinite(rate))
        return QStringLiteral("0");
    QString text = QString::number(rate, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

DocumentTotals computeDocumentTotals(const QList<InvoiceLineItem> &items, bool isVatPayer, double documentVatRate,
                                     bool settledByDeposit)
{
    DocumentTotals totals;
    totals.settledByDeposit = settledByDeposit;

    QMap<qint64, QList<qsizetype>> linesByRate;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const InvoiceLineItem &item = items.at(i);
        if (item.isHeader)
            continue;
        LineAmounts line;
        line.itemIndex = i;
        // A non-payer's lines get rate 0 and are never grouped, so vatRates stays empty and the
        // VAT total 0.
        line.vatRate = isVatPayer ? finiteOrZero(item.vatRate.value_or(documentVatRate)) : 0.0;
        line.netCents = lineNetCents(item);
        line.vatCents = vatOf(line.netCents, line.vatRate);
        totals.netCents += line.netCents;
        if (isVatPayer)
            linesByRate[rateKey(line.vatRate)].append(totals.lines.size());
        totals.lines.append(line);
    }

    for (auto it = linesByRate.cbegin(); it != linesByRate.cend(); ++it) {
        VatRateTotal rate;
        rate.rate = totals.lines[it.value().first()].vatRate;
        for (qsizetype index : it.value())
            rate.baseCents += totals.lines[index].netCents;
        // Tax on the summed base, not per line: three lines of 5 cents at 10% would show 1 cent
        // each (3), but the base of 15 cents taxes to 2.
        rate.vatCents = vatOf(rate.baseCents, rate.rate);
        totals.vatCents += rate.vatCents;
        totals.vatRates.append(rate);
    }

    totals.grossCents = totals.netCents + totals.vatCents;
    totals.amountDueCents = settledByDeposit ? 0 : totals.grossCents;
    return totals;
}

} // namespace tolm
