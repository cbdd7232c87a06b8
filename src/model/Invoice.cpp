/*
 * Implements the stored invoice: its table schema, creation, typed views of raw enum text, and the
 * JSON-list fields (line items, linked project ids, e-mail log), which are read with an empty
 * fallback and written through writeJsonList. plainAmounts sums net and VAT over the line items.
 */
#include "model/Invoice.h"

#include "model/CurrencyInfo.h"
#include "model/JsonStringList.h"
#include "model/StoreLog.h"

namespace tolm {

const store::TableSchema<Invoice::Fields> &Invoice::schema()
{
    // Built once from the column macro and then shared by every caller.
    static constexpr store::Column<Fields> columns[] = {TOLM_INVOICE_COLUMNS(TOLM_COLUMN_DEF)};
    static const store::TableSchema<Fields> table{"Invoice", columns, int(std::size(columns))};
    return table;
}

InvoicePtr Invoice::create(Fields given, const Clock &clock)
{
    auto invoice = std::make_shared<Invoice>(Key());
    // The id, both JSON lists, the paid flag and the creation time are overwritten right after,
    // whatever the caller passed for them; every other field keeps its given value.
    invoice->m = std::move(given);
    invoice->m.id = QUuid::createUuid();
    invoice->m.lineItemsJSON = QStringLiteral("[]");
    invoice->m.linkedProjectIdsJSON = QStringLiteral("[]");
    invoice->m.isPaid = false;
    invoice->m.createdAt = clock.now();
    return invoice;
}

// Raw text that matches no type reads as a plain invoice, so an unknown stored value never fails.
InvoiceType Invoice::type() const { return invoiceTypeFromRawValue(m.typeRaw).value_or(InvoiceType::invoice); }

void Invoice::setType(InvoiceType type) { setTypeRaw(rawValue(type)); }

RecurringFrequency Invoice::recurringFrequency() const
{
    return recurringFrequencyFromRawValue(m.recurringFrequencyRaw).value_or(RecurringFrequency::none);
}

void Invoice::setRecurringFrequency(RecurringFrequency frequency) { setRecurringFrequencyRaw(rawValue(frequency)); }

// Unreadable stored JSON reads as no items, which callers cannot tell apart from an empty list.
QList<InvoiceLineItem> Invoice::lineItems() const { return lineItemsFromJson(m.lineItemsJSON).value_or(QList<InvoiceLineItem>()); }

ListWrite Invoice::setLineItems(const QList<InvoiceLineItem> &items)
{
    // Beside the new JSON, writeJsonList is told whether the current stored text still parses and
    // whether the new list is empty.
    return writeJsonList(m.lineItemsJSON, lineItemsFromJson(m.lineItemsJSON).has_value(), lineItemsToJson(items),
                         items.isEmpty());
}

QStringList Invoice::linkedProjectIds() const
{
    return stringListFromJson(m.linkedProjectIdsJSON).value_or(QStringList());
}

ListWrite Invoice::setLinkedProjectIds(const QStringList &ids)
{
    return writeJsonList(m.linkedProjectIdsJSON, stringListFromJson(m.linkedProjectIdsJSON).has_value(),
                         stringListToJson(ids), ids.isEmpty());
}

QList<EmailLogEntry> Invoice::emailLog() const { return emailLogFromJson(m.emailLogJSON).value_or(QList<EmailLogEntry>()); }

ListWrite Invoice::setEmailLog(const QList<EmailLogEntry> &entries)
{
    return writeJsonList(m.emailLogJSON, emailLogFromJson(m.emailLogJSON).has_value(), emailLogToJson(entries),
                         entries.isEmpty());
}

ListWrite Invoice::appendToEmailLog(const EmailLogEntry &entry)
{
    std::optional<QList<EmailLogEntry>> entries = emailLogFromJson(m.emailLogJSON);
    // Blank or whitespace-only text counts as an empty log and the entry starts a new one; only
    // non-blank text that fails to parse is refused, so it is never overwritten.
    if (!entries && !m.emailLogJSON.trimmed().isEmpty()) {
        // What the log holds could not be kept beside the new entry.
        qCWarning(lcStore) << "the stored e-mail log is unreadable; nothing is appended to it";
        return ListWrite::StoredTextUnreadable;
    }
    QList<EmailLogEntry> all = entries.value_or(QList<EmailLogEntry>());
    all.append(entry);
    // The whole list is written again through setEmailLog, so the same write rules apply as for a
    // full replacement.
    return setEmailLog(all);
}

Invoice::PlainAmounts Invoice::plainAmounts() const
{
    PlainAmounts amounts;
    for (const InvoiceLineItem &line : lineItems()) {
        // Header lines are left out of both sums.
        if (line.isHeader)
            continue;
        amounts.net += line.amount();
        if (m.isVatPayer)
            amounts.vat += line.amount() * line.vatRate.value_or(m.vatRate) / 100;
    }
    return amounts;
}

QString Invoice::currencySymbol() const { return currencySymbolForCode(m.currency); }

} // namespace tolm
