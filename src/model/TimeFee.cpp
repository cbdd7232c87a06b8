/*
 * Converts seconds to hours, applies the rate and rounds once to cents.
 */
#include "model/TimeFee.h"

#include "model/DocumentTotals.h"

namespace tolm {

qint64 timeFeeCents(double seconds, double hourlyRate)
{
    return roundToCents(hourlyRate * (seconds / 3600));
}

} // namespace tolm
