/*
 * Turns unpaid documents into what the finance cards and the expected-payment rows show.
 * splitUnpaid sorts documents into overdue and upcoming with DocumentMoney::isOverdue in the
 * calendar's time zone. unpaidRow then builds one row's texts from a document and the amounts it
 * still asks for. daysOverdue and daysUntilDue both come from daysPastDue with opposite signs, and
 * compactAmount shortens card totals to thousands.
 */
#include "reports/FinanceDisplay.h"

#include "model/DocumentDate.h"
#include "model/Formatting.h"
#include "model/InvoiceType.h"
#include "model/Numbers.h"

namespace tolm {

QString compactAmount(double amount, const QString &symbol, CurrencySymbolPosition position)
{
    // Written as a negation, so NaN also takes the full money text; 999.99 stays "999.99" with its
    // symbol.
    if (!(amount >= 1000))
        return formatMoney(symbol, 2, amount, position);
    // With one decimal in thousands, 12,345 becomes "12.3k", using the default locale's decimal
    // separator.
    const QString number = localizedNumber(fixedDecimalText(amount / 1000, 1), QLocale()) + u'k';
    // The symbol after the number gets a space, the symbol before it gets none.
    return position == CurrencySymbolPosition::after ? number + u' ' + symbol : symbol + number;
}

UnpaidSplit splitUnpaid(const QList<InvoicePtr> &unpaid, const DocumentMoney &money, const QDateTime &now,
                        const ReportCalendar &calendar)
{
    UnpaidSplit split;
    for (const InvoicePtr &document : unpaid)
        (money.isOverdue(*document, now, calendar.timeZone()) ? split.overdue : split.upcoming).append(document);
    return split;
}

qint64 daysOverdue(const QDateTime &due, const QDateTime &now, const ReportCalendar &calendar)
{
    return daysPastDue(due, now, calendar.timeZone());
}

qint64 daysUntilDue(const QDateTime &due, const QDateTime &now, const ReportCalendar &calendar)
{
    // Negated: a document due in 3 days has daysPastDue of -3, which gives 3 here.
    return -daysPastDue(due, now, calendar.timeZone());
}

QString documentTypeSymbol(const QString &typeRaw)
{
    // An unknown raw type falls back to invoice, whose case breaks out of the switch to the shared
    // default icon below.
    switch (invoiceTypeFromRawValue(typeRaw).value_or(InvoiceType::invoice)) {
    case InvoiceType::invoice:
        break;
    case InvoiceType::proforma:
        return QStringLiteral(":/reports/icons/doc-badge-clock-fill.svg");
    case InvoiceType::quote:
        return QStringLiteral(":/reports/icons/doc-plaintext-fill.svg");
    case InvoiceType::creditNote:
        return QStringLiteral(":/reports/icons/minus-circle-fill.svg");
    }
    return QStringLiteral(":/reports/icons/doc-text-fill.svg");
}

QString FinanceTexts::dueDateText(const QDateTime &due, const ReportCalendar &calendar, const QLocale &locale)
{
    return locale.toString(calendar.dateOf(due), QStringLiteral("d. MMM yyyy"));
}

UnpaidRowContent FinanceTexts::unpaidRow(const Invoice &document, const Invoice::PlainAmounts &amounts, bool overdue,
                                         const QDateTime &now,
                                         const ReportCalendar &calendar, const QString &symbol,
                                         CurrencySymbolPosition position, const QLocale &locale)
{
    UnpaidRowContent row;
    row.symbol = documentTypeSymbol(document.typeRaw());
    row.number = document.number();
    // An empty company name falls back to the person's name.
    row.buyer = document.buyerCompany().isEmpty() ? document.buyerName() : document.buyerCompany();
    row.overdue = overdue;
    // A credit note credits the buyer: it asks for no payment by a day and prints no due date.
    if (document.type() != InvoiceType::creditNote) {
        if (overdue) {
            row.dueText = tr("Po splatnosti %n dní", nullptr, int(daysOverdue(document.dueDate(), now, calendar)));
        } else {
            row.dueText = tr("Splatnosť: %1").arg(dueDateText(document.dueDate(), calendar, locale));
            const qint64 days = daysUntilDue(document.dueDate(), now, calendar);
            // A document due today gives 0 days and still gets the note; 8 or more days, or a
            // negative count, gets none.
            if (days >= 0 && days <= 7)
                row.dueSoonText = tr("(za %n dní)", nullptr, int(days));
        }
    }
    // The gross text is the still-asked net plus VAT, not the document's printed total.
    row.amountText = formatMoney(symbol, 2, amounts.net + amounts.vat, position);
    // A VAT payer's document with zero or negative VAT still asked shows no VAT text.
    if (document.isVatPayer() && amounts.vat > 0)
        row.vatText = tr("+ %1 DPH").arg(formatMoney(symbol, 2, amounts.vat, position));
    return row;
}

} // namespace tolm
