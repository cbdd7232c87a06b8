/*
 * Turns an Invoice and the label set of its language into InvoicePdfContent, the printable text of
 * every block: title, party and dates rows, item table, totals, notes, an optional QR payload and
 * a payment strip. invoicePdfContent is the one place this is assembled. countInvoicePages runs
 * that content through the layout plan, and renderInvoicePDF hands it to the renderer.
 * invoicePdfOptions reads the logo, stamp, QR switch and accent colour from the settings.
 */
#include "invoicing/documents/InvoicePdf.h"

#include "invoicing/documents/DocumentPurpose.h"
#include "invoicing/documents/EpcPayload.h"
#include "invoicing/documents/InvoiceLayoutPlan.h"
#include "invoicing/documents/InvoicePdfRenderer.h"
#include "invoicing/documents/PartyInfoRows.h"
#include "invoicing/documents/ReverseCharge.h"
#include "model/AppSettings.h"
#include "model/DocumentDates.h"
#include "model/Formatting.h"
#include "model/Iban.h"
#include "model/Invoice.h"
#include "model/InvoiceTotals.h"
#include "model/KeyText.h"
#include "pdf/DocumentFonts.h"

#include <cmath>
#include <cstdlib>

namespace tolm {

namespace {

QString documentTitle(const Invoice &invoice, const InvoiceL10n &labels)
{
    // The payment tax document check comes before the type switch, so it gets its own title
    // whatever type it carries.
    if (isPaymentTaxDocument(invoice))
        return labels.paymentTaxDocTitle;
    switch (invoice.type()) {
    case InvoiceType::proforma:
        return labels.proformaTitle;
    case InvoiceType::quote:
        return labels.quoteTitle;
    case InvoiceType::creditNote:
        return labels.creditNoteTitle;
    case InvoiceType::invoice:
        break;
    }
    return labels.invoiceTitle;
}

QString valueOrDash(const QString &text)
{
    // Empty strip values print as a dash so no strip caption stands without a value.
    return text.isEmpty() ? QStringLiteral("—") : text;
}

QString contactLine(const Invoice &invoice)
{
    // Only the non-empty seller fields are joined; if all are empty the line is empty.
    QStringList parts;
    for (const QString &part :
         {invoice.sellerName(), invoice.sellerPhone(), invoice.sellerEmail(), invoice.sellerWeb()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral("   ·   "));
}

// The line under the header that names the document this one refers to: the invoice a credit note
// corrects, the proforma whose payment a tax document confirms. A final invoice names its deposit in
// its deduction lines.
QString relatedDocumentLine(const Invoice &invoice, const InvoiceL10n &labels)
{
    if (invoice.relatedInvoiceNumber().isEmpty())
        return {};
    if (invoice.type() == InvoiceType::creditNote)
        return labels.creditNoteRef + u' ' + invoice.relatedInvoiceNumber();
    if (isPaymentTaxDocument(invoice))
        return labels.taxDocRef + u' ' + invoice.relatedInvoiceNumber();
    // A related number on any other kind of document prints no reference line.
    return {};
}

// The notes without the sentence a derived document was issued with ("Dobropis k faktúre F2025001"),
// which the reference line already says; whatever the user wrote besides stays.
QString notesBesideReference(const Invoice &invoice, const InvoiceL10n &labels)
{
    const QString notes = invoice.notes();
    if (invoice.relatedInvoiceNumber().isEmpty())
        return notes;
    QString issued;
    if (invoice.type() == InvoiceType::creditNote)
        issued = labels.creditNoteNote;
    else if (isPaymentTaxDocument(invoice))
        issued = labels.taxDocNote;
    else
        return notes;
    issued += u' ' + invoice.relatedInvoiceNumber();
    const QString trimmed = notes.trimmed();
    // The sentence must end at a word boundary. With the sentence ending in "F2025001", notes
    // reading "… F20250012" are kept whole, while "… F2025001 thanks" becomes "thanks". Notes that
    // are only the sentence become empty.
    if (!trimmed.startsWith(issued) || (trimmed.size() > issued.size() && !trimmed.at(issued.size()).isSpace()))
        return notes;
    return trimmed.mid(issued.size()).trimmed();
}

} // namespace

// The price is printed with four decimals, then trailing zeros are dropped down to no fewer than
// two. 12.5 gives "12.5000" and 2 decimals, 0.125 gives "0.1250" and 3, and 1.23456 gives 4.
// Infinity and NaN get 2.
int priceDecimals(double price)
{
    if (!std::isfinite(price))
        return 2;
    const QString text = QString::number(price, 'f', 4);
    int decimals = 4;
    while (decimals > 2 && text.at(text.size() - 1 - (4 - decimals)) == u'0')
        --decimals;
    return decimals;
}

QString quantityText(double quantity)
{
    if (!std::isfinite(quantity))
        return {};
    // Whole quantities below 1e15 print with no decimals, so 3.0 prints as "3". Others use the
    // same decimals as a price.
    if (std::trunc(quantity) == quantity && std::fabs(quantity) < 1e15)
        return QString::number(qint64(quantity));
    QString text = QString::number(quantity, 'f', priceDecimals(quantity));
    // The count test is true when every character except the sign and the point is a zero.
    if (text.startsWith(u'-') && text.count(u'0') == text.size() - 2)
        text.remove(0, 1); // -0.00001 prints as 0.00
    return text;
}

// The rows come in a fixed order: the document dates, the payment method (always present), the
// delivery method, the variable symbol (emphasised) and the constant symbol. Each of the last
// three appears only when set. The bank, SWIFT and payment-link rows follow only on documents that
// ask for payment.
QList<InfoRow> invoiceDatesPaymentRows(const Invoice &invoice, const InvoiceL10n &labels)
{
    QList<InfoRow> rows;
    for (const DocumentDateRow &date : documentDateRows(invoice, labels))
        rows.append({date.label, mediumDocumentDate(date.date, labels.dateLocaleId), date.emphasised});
    rows.append({labels.paymentLabel, labels.methodText(invoice.paymentMethod()), false});
    if (!invoice.deliveryMethod().isEmpty())
        rows.append({labels.deliveryMethodLabel(), labels.methodText(invoice.deliveryMethod()), false});
    if (!invoice.variableSymbol().isEmpty())
        rows.append({labels.varSymLabel, invoice.variableSymbol(), true});
    if (!invoice.constantSymbol().isEmpty())
        rows.append({labels.constantSymbolLabel(), invoice.constantSymbol(), false});
    // Where to pay: only on a document that asks for a payment.
    if (!asksForPayment(invoice))
        return rows;
    if (!invoice.sellerIBAN().isEmpty())
        rows.append({labels.bankAccountLabel, printedIban(invoice.sellerIBAN()), true});
    if (!invoice.sellerSWIFT().isEmpty())
        rows.append({QStringLiteral("SWIFT/BIC"), invoice.sellerSWIFT(), false});
    if (!invoice.paymentLink().isEmpty())
        rows.append({keyText(QT_TRANSLATE_NOOP("keys", "payment_link_label")), invoice.paymentLink(), false});
    return rows;
}

InvoicePdfContent invoicePdfContent(const Invoice &invoice, const InvoiceL10n &labels, bool showPaymentQR)
{
    // Register the document faces here, on the thread that reads the store, so that the drawing
    // may run on a worker thread.
    documentFontFamilies();

    const DocumentTotals totals = documentTotals(invoice);
    const QString symbol = invoice.currencySymbol();
    // Numbers are written as the document's language writes them ("1234,50 €" in Slovak).
    const QLocale locale(labels.dateLocaleId);
    // The currency symbol's position comes from the application settings, not from the document's
    // language.
    const CurrencySymbolPosition position = AppSettings::shared().currencySymbolPosition();
    auto price = [&](double amount, int decimals) { return formatMoney(symbol, decimals, amount, position, locale); };
    auto rate = [&](double percent) { return localizedNumber(vatRateText(percent), locale); };
    auto money = [&](qint64 cents) { return price(DocumentTotals::amount(cents), 2); };

    InvoicePdfContent content;
    content.labels = labels;
    content.title = documentTitle(invoice, labels).toUpper();
    content.number = invoice.number();
    content.sellerRows = sellerInfoRows(invoice, labels);
    content.buyerRows = buyerInfoRows(invoice, labels);
    content.datesRows = invoiceDatesPaymentRows(invoice, labels);
    content.registerLine = invoice.sellerRegister();
    content.relatedDocumentLine = relatedDocumentLine(invoice, labels);

    content.isVatPayer = invoice.isVatPayer();
    const QList<InvoiceLineItem> items = invoice.lineItems();
    qsizetype nextAmounts = 0;
    for (const InvoiceLineItem &item : items) {
        if (item.isHeader) {
            content.rows.append({true, item.description, {}, {}, {}, {}, {}});
            continue;
        }
        // totals.lines holds amounts only for non-header items, in item order. This index
        // therefore advances only past real items and assumes one entry for each of them.
        const LineAmounts &amounts = totals.lines[nextAmounts++];
        InvoiceTableRow row;
        row.description = item.description;
        row.quantity = localizedNumber(quantityText(item.quantity), locale);
        row.unit = item.unit;
        row.unitPrice = price(item.unitPrice, priceDecimals(item.unitPrice));
        // The VAT rate column stays empty for a seller who charges no VAT.
        if (content.isVatPayer)
            row.vatRate = rate(amounts.vatRate) + u'%';
        row.total = money(amounts.grossCents());
        content.rows.append(row);
    }

    content.netRow = {labels.taxBase, money(totals.netCents)};
    // A VAT payer gets one VAT row per rate in totals.vatRates and the reverse-charge sentence
    // when the buyer accounts for the VAT. A non-payer gets no VAT rows and the not-a-VAT-payer
    // sentence instead.
    if (content.isVatPayer) {
        for (const VatRateTotal &vatRate : totals.vatRates)
            content.vatRows.append(
                {labels.vatLabel + u' ' + rate(vatRate.rate) + QStringLiteral(" %"), money(vatRate.vatCents)});
        if (buyerAccountsForVat(invoice))
            content.vatNote = labels.reverseCharge;
    } else {
        content.vatNote = labels.notVatPayer;
    }
    content.grandTotalRow = {grandTotalLabel(invoice, labels), money(totals.grossCents)};
    const DocumentPurpose purpose = documentPurpose(invoice);
    // At most one settlement row is set. A deposit-settled document shows what is still due, a
    // credit document shows the credited amount, and any other document shows none.
    if (totals.settledByDeposit) {
        // The reference line names the proforma; the note only says how the document was paid.
        content.settlementRow = InvoiceTotalsRow{labels.amountDue, money(totals.amountDueCents)};
        content.settlementNote = labels.paidByDeposit;
    } else if (purpose == DocumentPurpose::credit) {
        // Whatever sign the lines were entered with, the buyer is credited the amount.
        content.settlementRow = InvoiceTotalsRow{labels.amountCredited, money(std::abs(totals.grossCents))};
    }

    content.notes = notesBesideReference(invoice, labels);
    content.signatureLabel = labels.signatureLabel;
    // The QR payload is built only when the caller asks for it; otherwise the field stays empty.
    if (showPaymentQR)
        content.paymentQrPayload = epcQRPayload(invoice);
    // The payment strip appears only on a document whose purpose is a payment request. It repeats
    // the account, variable symbol, due date and amount still due.
    if (purpose == DocumentPurpose::paymentRequest) {
        content.strip = {{
            {labels.bankAccountLabel, valueOrDash(printedIban(invoice.sellerIBAN()))},
            {labels.varSymStrip, valueOrDash(invoice.variableSymbol())},
            {labels.dueDateStrip, numericDocumentDate(invoice.dueDate())},
            {labels.amountStrip, money(totals.amountDueCents)},
        }};
    }
    content.contactLine = contactLine(invoice);
    return content;
}

int countInvoicePages(const Invoice &invoice, const InvoiceL10n &labels)
{
    // The content is built without a QR payload and planned with a default measure, so the count
    // follows the same plan as the drawing.
    return planInvoiceLayout(invoicePdfContent(invoice, labels, false)).pageCount;
}

InvoicePdfResult renderInvoicePDF(const Invoice &invoice, const InvoicePdfOptions &options)
{
    // The labels follow the language stored on the invoice, so a document always prints in the
    // language it was written in.
    const InvoiceL10n labels = makeInvoiceL10n(invoice.invoiceLanguage());
    return renderInvoicePdfContent(invoicePdfContent(invoice, labels, options.showPaymentQR), options);
}

InvoicePdfOptions invoicePdfOptions(AppSettings &settings)
{
    InvoicePdfOptions options;
    // A missing logo or stamp becomes an empty byte array.
    options.logo = settings.companyLogoData().value_or(QByteArray());
    options.stamp = settings.invoiceStampData().value_or(QByteArray());
    options.showPaymentQR = settings.showPaymentQR.get();
    options.accentColorHex = settings.invoiceAccentColorHex.get();
    return options;
}

} // namespace tolm
