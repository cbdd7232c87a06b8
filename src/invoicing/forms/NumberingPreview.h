#pragma once

#include "model/InvoiceNumberFormat.h"
#include "model/InvoiceType.h"

#include <QList>
#include <QString>

namespace tolm {

class AppSettings;

// The example number of the numbering settings: the invoice series' first number this month in the
// stored layout ("PREFIX_YEAR_NUM" when the layout is unknown), with "F" for an empty invoice prefix.
QString numberingExample(const AppSettings &settings);
// An option of the number-format choice: the layout's name with the same example number, for this
// month: "Predpona + rok + mesiac + číslo (F202612001)" in December 2026.
QString numberFormatOptionText(const AppSettings &settings, InvoiceNumberFormat format);
// The example line: the text of "inv_numbering_example" with the example number.
QString numberingExampleLine(const AppSettings &settings);

// Document types whose series can give the same numbers, in the order of kInvoiceTypes; each group
// holds two types or more.
QList<QList<InvoiceType>> numberSeriesClashes(const AppSettings &settings);
// True when two series whose numbers this month begin with these stems can give the same number: the
// stems are equal, or the longer one is the shorter followed by digits that a sequence number of the
// shorter series can begin with (not "0"): "F" and "F2" both give F2001.
bool numberStemsClash(const QString &first, const QString &second);
// The warning of the numbering section: one line per group of clashing series, or one line for a
// layout without prefix (every series clashes); "" when no series clash.
QString numberSeriesClashWarning(const AppSettings &settings);

} // namespace tolm
