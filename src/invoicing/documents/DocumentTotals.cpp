/*
 * Computes an invoice's money in whole cents. Each line's net is its quantity times unit price.
 * VAT is computed once per distinct rate on that rate's summed base, then shared back to its lines
 * so that line VAT adds up exactly to the rate total. Non-finite inputs count as zero throughout.
 * Header items produce no LineAmounts, so itemIndex links each result back to its item.
 */
#include "invoicing/documents/DocumentTotals.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolm {

namespace {

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// Rates are grouped by their value to a millionth of a percent, which absorbs binary noise.
qint64 rateKey(double rate)
{
    // For example, 20 and 20.0000000001 both give 20000000 and fall in one group.
    return std::llround(rate * 1e6);
}

// Shares the rate's tax out over its lines: each line gets its exact share rounded down, and the
// cents left go to the lines with the largest remainders.
void shareOutTax(QList<LineAmounts> &lines, const QList<qsizetype> &members, double rate, qint64 taxCents)
{
    struct Share {
        qsizetype line;
        double remainder;
    };
    QList<Share> shares;
    qint64 given = 0;
    for (qsizetype index : members) {
        const double exact = double(lines[index].netCents) * rate / 100.0;
        // The small nudge stops an exact share computed as 4.99999999 from flooring to 4.
        const double floored = std::floor(exact + 1e-7);
        lines[index].vatCents = qint64(floored);
        given += qint64(floored);
        shares.append({index, exact - floored});
    }
    std::stable_sort(shares.begin(), shares.end(),
                     [](const Share &a, const Share &b) { return a.remainder > b.remainder; });
    // left is the cents still to place, and it is negative when the floors overshoot. Cents go to
    // one line at a time from the largest remainder, wrapping round, until none remain. For
    // example, shares 3.6, 2.3 and 1.1 floor to 6 against a total of 7, so the 0.6 line gets one
    // cent.
    qint64 left = taxCents - given;
    for (qsizetype i = 0; left != 0 && !shares.isEmpty(); i = (i + 1) % shares.size()) {
        const qint64 step = left > 0 ? 1 : -1;
        lines[shares[i].line].vatCents += step;
        left -= step;
    }
}

} // namespace

qint64 roundToCents(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    double cents = amount * 100.0;
    // Drop the binary noise of the multiplication (1.005 × 100 is 100.49999…) before rounding.
    cents = std::round(cents * 1e4) / 1e4;
    // Beyond about 9e18 cents the value no longer fits qint64, so it gives 0, like a non-finite
    // amount.
    if (std::fabs(cents) >= 9.0e18)
        return 0;
    return std::llround(cents);
}

QString vatRateText(double rate)
{
    if (!std::isfinite(rate))
        return QStringLiteral("0");
    // Four decimals, then trailing zeros and a bare point are removed. For example, 20.0 gives
    // "20", 5.5 gives "5.5", and -0.00001 gives "-0.0000", then "-0", then "0".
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

    // QMap keeps the groups sorted by key, so vatRates come out in ascending rate order whatever
    // order the lines have.
    QMap<qint64, QList<qsizetype>> linesByRate;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const InvoiceLineItem &item = items.at(i);
        if (item.isHeader)
            continue;
        LineAmounts line;
        line.itemIndex = i;
        // A line without its own rate takes the document rate. A non-payer's lines get rate 0 and
        // are never grouped, so vatRates stays empty.
        line.vatRate = isVatPayer ? finiteOrZero(item.vatRate.value_or(documentVatRate)) : 0.0;
        line.netCents = roundToCents(finiteOrZero(item.quantity) * finiteOrZero(item.unitPrice));
        totals.netCents += line.netCents;
        if (isVatPayer)
            linesByRate[rateKey(line.vatRate)].append(totals.lines.size());
        totals.lines.append(line);
    }

    for (auto it = linesByRate.cbegin(); it != linesByRate.cend(); ++it) {
        VatRateTotal rate;
        // The first line's rate stands for the group; the others differ from it by less than the
        // key's rounding.
        rate.rate = totals.lines[it.value().first()].vatRate;
        for (qsizetype index : it.value())
            rate.baseCents += totals.lines[index].netCents;
        // Tax is rounded once per rate from the summed base. For example, a base of 10001 cents at
        // 20% gives 2000.2, rounded to 2000 cents.
        rate.vatCents = roundToCents(double(rate.baseCents) * rate.rate / 10000.0);
        shareOutTax(totals.lines, it.value(), rate.rate, rate.vatCents);
        totals.vatCents += rate.vatCents;
        totals.vatRates.append(rate);
    }

    totals.grossCents = totals.netCents + totals.vatCents;
    // A document settled by its deposit owes nothing, but its gross total stays as computed.
    totals.amountDueCents = settledByDeposit ? 0 : totals.grossCents;
    return totals;
}

} // namespace tolm
