/*
 * Builds a combo box from documentLanguageOptions, with each option's text shown and its value
 * stored as item data.
 */
#include "invoicing/forms/DocumentLanguagePickerWidget.h"

#include "invoicing/forms/PickerOptions.h"

#include <QComboBox>

namespace tolm {

QComboBox *documentLanguagePicker(QWidget *parent)
{
    auto *picker = new QComboBox(parent);
    for (const PickerOption &option : documentLanguageOptions())
        picker->addItem(option.text, option.value);
    return picker;
}

} // namespace tolm
