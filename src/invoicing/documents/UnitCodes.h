#pragma once

#include <QString>

namespace tolm {

// The UN/ECE Recommendation 20 code of a unit as users type it on a line ("hod.", "hours", "ks",
// "pcs", "deň", "Tage", "km"…): known names of hours, minutes, days, weeks, months, years, pieces,
// sets, lump sums and the common measures, in Slovak, Czech, English, German, French, Spanish and
// Italian, compared without case, surrounding blanks or a final full stop; a text that already is
// one of those codes stays. Any other text, the empty one included, gives "C62" (one, a unit).
QString unitCodeForText(const QString &unit);

} // namespace tolm
