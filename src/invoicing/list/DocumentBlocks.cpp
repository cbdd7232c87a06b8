/*
 * Turns an Invoice into the plain texts of the document detail: two party columns, a dates and
 * payment column, item rows and a totals block, plus the rows of the e-mail sending history.
 * documentBlocks takes every document label from makeInvoiceL10n for the document's language, and
 * formats all money with the document's currency symbol, two decimals and the caller's symbol
 * position. Item amounts come from documentTotals, whose per-line entries are consumed in order,
 * one for each item that is not a heading. Optional rows are appended only when their value is
 * non-empty, so unset fields leave no row behind.
 */
#include "invoicing/list/DocumentBlocks.h"

#include "invoicing/documents/DocumentPurpose.h"
#include "invoicing/documents/InvoiceL10n.h"
#include "invoicing/documents/ReverseCharge.h"
#include "model/AddressFields.h"
#include "model/DocumentDate.h"
#include "model/DocumentDates.h"
#include "model/Formatting.h"
#include "model/Iban.h"
#include "model/InvoiceTotals.h"
#include "model/Numbers.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace tolm {

namespace {

// Call order sets row order; an empty value adds nothing, so a party column lists only the numbers
// the document holds.
void addIfSet(QList<LabelValue> &rows, const QString &label, const QString &value)
{
    if (!value.isEmpty())
        rows.append({label, value});
}

void addLineIfSet(QStringList &lines, const QString &value)
{
    if (!value.isEmpty())
        lines.append(value);
}

// A positive rate shows vatRateText followed by " %"; zero or a negative rate shows a dash
// instead.
QString vatCellText(double rate)
{
    return rate > 0 ? vatRateText(rate) + QStringLiteral(" %") : QStringLiteral("—");
}

} // namespace

QString itemQuantityText(double quantity)
{
    // NaN and infinities give an empty cell; without this check, std::trunc(inf) == inf would send
    // an infinity to fixedDecimalText with zero decimals.
    if (!std::isfinite(quantity))
        return {};
    // A value equal to its truncation counts as whole: 2.0 gets 0 decimals and 1.5 gets 2.
    return fixedDecimalText(quantity, std::trunc(quantity) == quantity ? 0 : 2);
}

DocumentBlocks documentBlocks(const Invoice &d, CurrencySymbolPosition position)
{
    const InvoiceL10n labels = makeInvoiceL10n(d.invoiceLanguage());
    const QString symbol = d.currencySymbol();
    const auto money = [&](double amount) { return formatMoney(symbol, 2, amount, position); };
    // Totals hold integer cents, so line, VAT and grand totals are formatted from those rounded
    // amounts rather than recomputed from doubles.
    const auto cents = [&](qint64 value) { return money(DocumentTotals::amount(value)); };

    DocumentBlocks blocks;

    PartyColumn &seller = blocks.seller;
    seller.caption = DocumentBlockTexts::tr("Dodávateľ");
    seller.headline = d.sellerName();
    addLineIfSet(seller.captionLines, addressText(d.sellerAddress()));
    addLineIfSet(seller.captionLines, d.sellerCountry());
    addIfSet(seller.rows, labels.regNumLabel, d.sellerICO());
    addIfSet(seller.rows, labels.taxNumLabel, d.sellerDIC());
    addIfSet(seller.rows, labels.vatNumLabel, d.sellerICDPH());
    // The account in its printed form, as on the PDF: upper case in groups of four.
    addIfSet(seller.rows, QStringLiteral("IBAN"), printedIban(d.sellerIBAN()));

    PartyColumn &buyer = blocks.buyer;
    buyer.caption = DocumentBlockTexts::tr("Odberateľ");
    // With a company, the company leads and the person moves to the subheadline; otherwise the
    // person's name is the headline, even when it is empty.
    if (!d.buyerCompany().isEmpty()) {
        buyer.headline = d.buyerCompany();
        buyer.subheadline = d.buyerName();
    } else {
        buyer.headline = d.buyerName();
    }
    addLineIfSet(buyer.captionLines, addressText(d.buyerAddress()));
    addLineIfSet(buyer.captionLines, d.buyerCountry());
    addIfSet(buyer.rows, labels.regNumLabel, d.buyerICO());
    addIfSet(buyer.rows, labels.taxNumLabel, d.buyerDIC());
    addIfSet(buyer.rows, labels.vatNumLabel, d.buyerICDPH());

    DatesColumn &dates = blocks.dates;
    const MediumDateFormat dateFormat(labels.dateLocaleId);
    // An invalid (unset) date gives an empty value, but its row and label stay.
    const auto day = [&](const QDateTime &date) { return date.isValid() ? dateFormat.format(documentDay(date)) : QString(); };
    dates.title = labels.datesLabel;
    // The dates as the PDF labels them: a quote's last date holds the offer, a document that asks for
    // no payment has no due date.
    for (const DocumentDateRow &date : documentDateRows(d, labels))
        dates.dates.append({date.label, day(date.date)});
    dates.paymentTitle = labels.paymentLabel;
    // The payment method row is always present; only the variable symbol depends on being set.
    dates.paymentRows = {LabelValue{labels.paymentLabel, labels.methodText(d.paymentMethod())}};
    addIfSet(dates.paymentRows, labels.varSymLabel, d.variableSymbol());

    const QList<InvoiceLineItem> items = d.lineItems();
    const DocumentTotals totals = documentTotals(d);
    qsizetype nextLine = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const InvoiceLineItem &item = items.at(i);
        ItemRow row;
        row.description = item.description;
        // A heading carries only its description; no amounts are read for it.
        if (item.isHeader) {
            row.isHeading = true;
            blocks.items.append(row);
            continue;
        }
        const LineAmounts &amounts = totals.lines.at(nextLine++);
        // Multiplier from net to gross: a rate of 20 gives 1.2, so a net unit price of 10 shows
        // 12; a rate of 0 gives 1.
        const double factor = amounts.vatRate / 100.0 + 1.0;
        row.quantity = itemQuantityText(item.quantity);
        row.unit = item.unit;
        row.unitPrice = money(item.unitPrice);
        row.vat = vatCellText(amounts.vatRate);
        // The unit gross is computed here in double, while the line total comes from the cents
        // documentTotals rounded, so quantity times unit gross need not equal the shown total
        // exactly.
        row.grossUnitPrice = money(item.unitPrice * factor);
        row.total = cents(amounts.grossCents());
        blocks.items.append(row);
    }

    TotalsBlock &t = blocks.totals;
    t.taxBase = {labels.taxBase, cents(totals.netCents)};
    // Only a VAT payer gets per-rate rows, each labelled with its rate, in the order
    // documentTotals lists them.
    if (d.isVatPayer()) {
        for (const VatRateTotal &rate : totals.vatRates)
            t.vatRows.append({labels.vatLabel + u' ' + vatRateText(rate.rate) + QStringLiteral(" %"),
                              cents(rate.vatCents)});
        // The reverse-charge statement is added only when buyerAccountsForVat holds; otherwise a
        // payer's note stays empty.
        if (buyerAccountsForVat(d))
            t.vatNote = labels.reverseCharge;
    } else {
        t.vatNote = labels.notVatPayer;
    }
    t.total = {grandTotalLabel(d, labels), cents(totals.grossCents)};
    // The header names the proforma already; the note only says how the document was paid.
    if (totals.settledByDeposit)
        t.deposit = TotalsBlock::Deposit{labels.amountDue, labels.paidByDeposit, money(0)};
    else if (documentPurpose(d) == DocumentPurpose::credit)
        t.credited = LabelValue{labels.amountCredited, cents(std::abs(totals.grossCents))};
    return blocks;
}

QList<SendingRow> sendingHistory(const Invoice &document)
{
    QList<SendingRow> rows;
    // A default-constructed QLocale follows the application's default locale, so these dates use
    // the user's styles, not the document's language.
    const QLocale locale;
    for (const EmailLogEntry &entry : document.emailLog()) {
        SendingRow row;
        row.isReminder = entry.isReminder;
        // The failure reason is optional; it is present only for a failed attempt, and only then
        // is it copied into the row.
        if (entry.failure) {
            row.text = entry.isReminder ? DocumentBlockTexts::tr("Upomienku sa nepodarilo odoslať na")
                                        : DocumentBlockTexts::tr("Faktúru sa nepodarilo odoslať na");
            row.failure = *entry.failure;
        } else {
            row.text = entry.isReminder ? DocumentBlockTexts::tr("Upomienka odoslaná na")
                                        : DocumentBlockTexts::tr("Faktúra odoslaná na");
        }
        row.email = entry.email;
        // The stored time is converted to local time before it is split, so date and time agree
        // with each other.
        const QDateTime local = entry.date.toLocalTime();
        row.date = locale.toString(local.date(), QLocale::ShortFormat);
        row.time = locale.toString(local.time(), QLocale::ShortFormat);
        rows.append(row);
    }
    return rows;
}

} // namespace tolm
