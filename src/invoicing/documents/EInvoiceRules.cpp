/*
 * Locale-independent text for the e-invoice writers: document type codes, cent amounts, decimals
 * and ISO dates.
 */
#include "invoicing/documents/EInvoiceRules.h"

#include "model/InvoiceType.h"

#include <cmath>

namespace tolm {

QString eInvoiceTypeCode(const QString &typeRaw)
{
    // Unrecognised raw text gives nullopt, is treated as an invoice and gets "380".
    switch (invoiceTypeFromRawValue(typeRaw).value_or(InvoiceType::invoice)) {
    case InvoiceType::invoice:
        return QStringLiteral("380");
    case InvoiceType::proforma:
        return QStringLiteral("325");
    case InvoiceType::quote:
        return QStringLiteral("331");
    case InvoiceType::creditNote:
        return QStringLiteral("381");
    }
    return QStringLiteral("380");
}

QString eInvoiceAmount(qint64 cents)
{
    // −5 has a magnitude of 5 and gives "-0.05"; 123456 gives "1234.56".
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString eInvoiceDecimal(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0.00");
    QString text = QString::number(value, 'f', 6);
    // Trailing zeros are dropped while more than two decimals remain, so "1.500000" becomes
    // "1.50".
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    // "-0.000000" trims to "-0.00"; its three zeros equal size − 2, so the minus sign is dropped.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).count(QLatin1Char('0')) == text.size() - 2)
        text.remove(0, 1); // no negative zero
    return text;
}

QString isoDateText(const QDate &date) { return date.toString(Qt::ISODate); }

} // namespace tolm
