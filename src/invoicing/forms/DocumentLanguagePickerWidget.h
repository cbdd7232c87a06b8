#pragma once

class QComboBox;
class QWidget;

namespace tolm {

// A picker of the eleven document languages, each by its name, its data the language code.
QComboBox *documentLanguagePicker(QWidget *parent);

} // namespace tolm
