#include "invoicing/documents/EpcPayload.h"

#include "invoicing/documents/DocumentPurpose.h"
#include "model/Iban.h"
#include "model/Invoice.h"
#include "model/InvoiceTotals.h"
#include "pdf/GraphemeText.h"

#include <QStringList>

#include <cmath>

namespace tolm {

QString epcPayload(const EpcCreditTransfer &transfer)
{
    const QString iban = machineReadableIban(transfer.iban);
    // A bank would refuse an account whose check digits are wrong, or worse, a typo could match another.
    if (!ibanCheckDigitsValid(iban))
        return {};
    const QString currency = transfer.currency.toUpper();
    if (currency != QLatin1String("EUR"))
        return {};
    // The code pre-fills a transfer: it never asks for money that is not owed.
    if (!std::isfinite(transfer.amount) || transfer.amount < 0.005 || transfer.amount > kEpcMaximumAmount)
        return {};

    const QStringList lines = {
        QStringLiteral("BCD"),
        QStringLiteral("002"),
        QStringLiteral("1"),
        QStringLiteral("SCT"),
        QString(),
        leftGraphemes(transfer.beneficiaryName, kEpcNameLength),
        iban,
        currency + QString::number(transfer.amount, 'f', 2),
        QString(),
        QString(),
        leftGraphemes(transfer.remittance, kEpcRemittanceLength),
    };
    return lines.join(u'\n');
}

QString epcQRPayload(const Invoice &invoice)
{
    // Only a payment request is paid by the code. A credit note is money the seller owes, whatever
    // sign its lines were entered with; a quote only offers; a receipt confirms a payment made.
    if (!asksForPayment(invoice))
        return {};
    EpcCreditTransfer transfer;
    transfer.beneficiaryName = invoice.sellerName();
    transfer.iban = invoice.sellerIBAN();
    transfer.currency = invoice.currency();
    transfer.amount = DocumentTotals::amount(documentTotals(invoice).amountDueCents);
    transfer.remittance = !invoice.variableSymbol().isEmpty() ? invoice.variableSymbol() : invoice.number();
    return epcPayload(transfer);
}

} // namespace tolm
