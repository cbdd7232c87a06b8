#pragma once

#include <QtGlobal>

namespace tolm {

// The fee of tracked time at an hourly rate, in whole cents: rate × (seconds / 3600) rounded to the cent
// once, half away from zero.
//
// This is the one rule for what a project earned: its fee for a period is this of its whole time in the
// period (never the sum of rounded parts), and a row of a day or week table has this of the row's own
// time. Where the fees of several projects are put together (a job, a report's total), the total is the
// sum of the projects' fees, so it equals the fees listed above it to the cent.
qint64 timeFeeCents(double seconds, double hourlyRate);

} // namespace tolm
