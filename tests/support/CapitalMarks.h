#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tolm::test {

// Whether a label draws the marks of its accented capitals ("IČO", "DÁTUMY", "Š") whole: in its picture
// the ink rises as many rows above the capitals (the picture of the same text without the marks, in
// the same place) as in the picture of a label with plenty of room above the text. A label whose box
// cuts the line at the font's ascent loses the marks, or their upper part, and reads "ICO".
bool drawsCapitalMarks(QLabel *label);

// The first visible label under `root` that shows exactly `text`; null when none does.
QLabel *labelShowing(const QWidget *root, const QString &text);

} // namespace tolm::test
