#include "model/ReferenceDate.h"

#include "model/Numbers.h"

#include <QTimeZone>

#include <cmath>

namespace tolm {

namespace {
// 2001-01-01T00:00:00Z in milliseconds since the Unix epoch.
constexpr qint64 kReferenceEpochMSecs = 978307200000;
// Keep well inside the range QDateTime can represent (about ±292 million years in milliseconds).
constexpr double kMaxAbsMSecs = 8.0e18;
} // namespace

double referenceSecondsFromDate(const QDateTime &date)
{
    return static_cast<double>(date.toMSecsSinceEpoch() - kReferenceEpochMSecs) / 1000.0;
}

std::optional<QDateTime> dateFromReferenceSeconds(double seconds)
{
    const double msecs = std::round(seconds * 1000.0);
    if (!std::isfinite(msecs) || std::fabs(msecs) > kMaxAbsMSecs)
        return std::nullopt;
    const auto whole = truncatedInt64(msecs);
    if (!whole)
        return std::nullopt;
    QDateTime date = QDateTime::fromMSecsSinceEpoch(*whole + kReferenceEpochMSecs, QTimeZone::utc());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace tolm
