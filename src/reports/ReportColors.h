#pragma once

#include <QColor>
#include <QString>

namespace tolm {

// The colour of an application in the reports' charts and breakdowns; the standard blue for a code
// without a colour of its own (the empty code included).
QColor appColor(const QString &code);

// The colour of the job at `index` of the job breakdown: ten named colours in turn (blue, green,
// orange, purple, pink, cyan, yellow, mint, indigo, teal), so the eleventh job has the first one's.
QColor groupColor(int index);

// The standard named colours the reports use.
namespace reportColors {
QColor blue();
QColor green();
QColor orange();
QColor purple();
QColor pink();
QColor cyan();
QColor yellow();
QColor mint();
QColor indigo();
QColor teal();
} // namespace reportColors

} // namespace tolm
