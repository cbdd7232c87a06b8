/*
 * Builds the choice lists of the document forms as PickerOption text and value pairs: document
 * languages in the order invoiceLanguageCodes gives, each made by a caller-supplied row builder,
 * and fixed lists of new-document types and repetition schedules whose values are the enum as int.
 */
#include "invoicing/forms/PickerOptions.h"

#include "invoicing/documents/InvoiceL10n.h"

namespace tolm {

PickerOption documentLanguageOption(const QString &code)
{
    return {invoiceLanguageDisplayName(code), code};
}

QList<PickerOption> documentLanguageOptions(const std::function<PickerOption(const QString &)> &row)
{
    QList<PickerOption> options;
    for (const QString &code : invoiceLanguageCodes())
        options.append(row(code));
    return options;
}

QList<PickerOption> newDocumentTypeOptions()
{
    QList<PickerOption> options;
    // The order of this list is the order the picker shows.
    for (InvoiceType type : {InvoiceType::invoice, InvoiceType::proforma, InvoiceType::quote})
        options.append(enumPickerOption<InvoiceType>(type, [](InvoiceType t) { return displayName(t); }));
    return options;
}

QList<PickerOption> recurrenceOptions()
{
    QList<PickerOption> options;
    for (RecurringFrequency frequency : kRecurringFrequencies)
        options.append(
            enumPickerOption<RecurringFrequency>(frequency, [](RecurringFrequency f) { return displayName(f); }));
    return options;
}

} // namespace tolm
