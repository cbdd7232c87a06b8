#pragma once

#include "model/InvoiceType.h"
#include "model/RecurringFrequency.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace tolm {

// One entry of a choice list: the text it shows (already translated, shown as it is) and the value
// it stands for.
struct PickerOption {
    QString text;
    QVariant value;
    bool operator==(const PickerOption &) const = default;
};

// An option of a picker over a small enumeration: the value's display name and the value itself.
template <class Enum> PickerOption enumPickerOption(Enum value, const std::function<QString(Enum)> &displayName)
{
    return {displayName(value), QVariant::fromValue(int(value))};
}

// An option of a document-language picker: the language's display name and its code.
PickerOption documentLanguageOption(const QString &code);
// The eleven document languages in the order every language picker lists them ("sk", "cs", "en",
// "en_US", "de", "fr", "es", "it", "ja", "pt-BR", "ru"), each built by `row`.
QList<PickerOption>
documentLanguageOptions(const std::function<PickerOption(const QString &)> &row = documentLanguageOption);

// The types a new document can have (invoice, proforma, quote; a credit note is derived from a
// stored document), their value the InvoiceType as int.
QList<PickerOption> newDocumentTypeOptions();
// The repetition schedules, none first, their value the RecurringFrequency as int.
QList<PickerOption> recurrenceOptions();

} // namespace tolm
