/*
 * Finds the paid proformas that a new invoice may still deduct, and builds the negative lines that
 * deduct one of them. deductibleProformas first gathers every proforma number that a deducting
 * document already names, then filters the list against that set. depositLines reads the
 * proforma's documentTotals and turns the net base of each VAT rate into a negative line.
 * isDepositLine recognises those lines only by the description prefix they share, so both must
 * keep using kDepositLineText.
 */
#include "invoicing/forms/DepositDeduction.h"

#include "model/Formatting.h"
#include "model/InvoiceTotals.h"

#include <QSet>

namespace tolm {

namespace {
// This is the one source of the prefix for depositLines and isDepositLine. A line whose
// description does not start with this exact text is not treated as a deposit line.
constexpr QStringView kDepositLineText = u"Odpočet zálohy";
}

QList<InvoicePtr> deductibleProformas(const QList<InvoicePtr> &documents, const QString &clientId,
                                      const QString &currency)
{
    // Holds the numbers of proformas already deducted. It is a set, so a proforma named by several
    // documents counts once.
    QSet<QString> deducted;
    for (const InvoicePtr &document : documents) {
        // The proforma's own tax document confirms the payment and leaves the deposit to deduct;
        // a credit note corrects, and a proforma only asks.
        if (document && !document->relatedInvoiceNumber().isEmpty() && document->type() != InvoiceType::creditNote &&
            document->type() != InvoiceType::proforma && !isPaymentTaxDocument(*document))
            deducted.insert(document->relatedInvoiceNumber());
    }
    QList<InvoicePtr> result;
    // The second pass keeps the result in the order of `documents`, wherever the deducting
    // document sits in the list.
    for (const InvoicePtr &document : documents) {
        if (document && document->typeRaw() == rawValue(InvoiceType::proforma) && document->isPaid() &&
            document->clientIdString() == clientId && document->currency() == currency &&
            !deducted.contains(document->number()))
            result.append(document);
    }
    return result;
}

QList<InvoiceLineItem> depositLines(const Invoice &proforma)
{
    const QString description = QStringLiteral("%1 (%2)").arg(kDepositLineText, proforma.number());
    const DocumentTotals totals = documentTotals(proforma);
    const auto line = [&](const QString &text, qint64 cents, double rate) {
        InvoiceLineItem item;
        item.id = QUuid::createUuid();
        item.description = text;
        item.quantity = 1;
        item.unit = QStringLiteral("—");
        // The value is negated, and with quantity 1 the line's value is exactly minus the
        // proforma's figure for that rate.
        item.unitPrice = -DocumentTotals::amount(cents);
        item.vatRate = rate;
        return item;
    };
    // With no VAT breakdown there is one line of the negated gross at 0 %.
    if (totals.vatRates.isEmpty())
        return {line(description, totals.grossCents, 0.0)};
    QList<InvoiceLineItem> lines;
    for (const VatRateTotal &rate : totals.vatRates) {
        // The rate suffix is added only when there are several rates, so that lines with the same
        // number stay distinguishable.
        const QString text = totals.vatRates.size() == 1
                                 ? description
                                 : QStringLiteral("%1 – DPH %2 %").arg(description, vatRateText(rate.rate));
        lines.append(line(text, rate.baseCents, rate.rate));
    }
    return lines;
}

bool isDepositLine(const InvoiceLineItem &line)
{
    return line.description.startsWith(kDepositLineText);
}

QString proformaOptionText(const Invoice &proforma, CurrencySymbolPosition position)
{
    return QStringLiteral("%1  (%2)")
        .arg(proforma.number(), formatMoney(proforma.currencySymbol(), 2,
                                            DocumentTotals::amount(documentTotals(proforma).grossCents), position));
}

} // namespace tolm
