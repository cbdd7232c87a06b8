/*
 * Builds the two summary cards under the document list from the documents the list shows.
 * summarizeDocuments walks the shown list once and asks DocumentMoney two things about each
 * document: the amount it still asks for, and the amount it counts as invoiced. Each answer is
 * added to a per-currency map for its card, and each map then becomes a list with the working
 * currency in front. SummaryFigures turns those totals into a single line, joining the currencies
 * with " · ".
 */
#include "invoicing/list/DocumentSummary.h"

#include "model/Formatting.h"
#include "model/DocumentMoney.h"
#include "model/DocumentTotals.h"

#include <QMap>

#include <algorithm>

namespace tolm {

namespace {

const QString kSeparator = QStringLiteral(" · ");

// Formats the totals in list order, so the working currency prints first once ordered() has placed
// it there.
QString joinedAmounts(const QList<CurrencyTotal> &totals, CurrencySymbolPosition position, bool gross)
{
    QStringList parts;
    for (const CurrencyTotal &total : totals)
        parts.append(formatMoney(total.symbol, 2, DocumentTotals::amount(gross ? total.grossCents : total.netCents),
                                 position));
    return parts.join(kSeparator);
}

void add(SummaryFigures &figures, QMap<QString, CurrencyTotal> &byCurrency, const Invoice &document,
         const MoneyCents &amount)
{
    // The count rises once per document, whatever its currency: two documents, one in EUR and one
    // in CZK, give a count of 2 and two totals.
    ++figures.count;
    // operator[] inserts a zero total the first time a code appears; the symbol is rewritten on
    // every add, so the last document of that code decides it.
    CurrencyTotal &total = byCurrency[document.currency()];
    total.currency = document.currency();
    total.symbol = document.currencySymbol();
    total.grossCents += amount.gross();
    total.netCents += amount.net;
}

QList<CurrencyTotal> ordered(const QMap<QString, CurrencyTotal> &byCurrency, const QString &workingCurrency)
{
    // QMap::values comes back in ascending key order. stable_partition moves the working currency
    // to the front and keeps the rest in that order: CZK, EUR, USD with EUR working gives EUR,
    // CZK, USD.
    QList<CurrencyTotal> totals = byCurrency.values(); // by code
    std::stable_partition(totals.begin(), totals.end(),
                          [&](const CurrencyTotal &total) { return total.currency == workingCurrency; });
    return totals;
}

} // namespace

QString SummaryFigures::grossText(CurrencySymbolPosition position) const
{
    return joinedAmounts(totals, position, true);
}

std::optional<QString> SummaryFigures::netText(CurrencySymbolPosition position) const
{
    // all_of is true on an empty list, so a card with no totals also has no net line.
    const bool same = std::all_of(totals.cbegin(), totals.cend(),
                                  [](const CurrencyTotal &total) { return total.netCents == total.grossCents; });
    if (same)
        return std::nullopt;
    return joinedAmounts(totals, position, false);
}

DocumentSummary summarizeDocuments(const QList<InvoicePtr> &shown, const QList<InvoicePtr> &all,
                                   const QString &workingCurrency)
{
    // Builds DocumentMoney from every stored document on each call; the other overload lets a
    // caller reuse one already built.
    return summarizeDocuments(shown, DocumentMoney(all), workingCurrency);
}

DocumentSummary summarizeDocuments(const QList<InvoicePtr> &shown, const DocumentMoney &money,
                                   const QString &workingCurrency)
{
    DocumentSummary summary;
    QMap<QString, CurrencyTotal> unpaid;
    QMap<QString, CurrencyTotal> invoiced;
    for (const InvoicePtr &document : shown) {
        if (!document)
            continue;
        // A document can count in both cards, in one, or in neither, depending only on which
        // DocumentMoney answers are present.
        if (const std::optional<MoneyCents> asked = money.stillAsked(*document))
            add(summary.unpaid, unpaid, *document, *asked);
        if (const std::optional<MoneyCents> counted = money.counted(*document))
            add(summary.invoiced, invoiced, *document, *counted);
    }
    summary.unpaid.totals = ordered(unpaid, workingCurrency);
    summary.invoiced.totals = ordered(invoiced, workingCurrency);
    return summary;
}

QString DocumentSummaryTexts::countText(int count)
{
    return tr("%n dokladov", nullptr, count);
}

QString DocumentSummaryTexts::netLine(const QString &netText)
{
    return tr("bez DPH:") + u' ' + netText;
}

} // namespace tolm
