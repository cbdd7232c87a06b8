/*
 * Computes the cubic Bézier segments of a cardinal spline through given points and samples them
 * into a polyline for drawing. Optionally, every sampled point can be clamped from below.
 */
#include "reports/SplineCurve.h"

#include <algorithm>

namespace tolm {

QList<CurveSegment> cardinalSpline(const QList<QPointF> &points, double tension)
{
    QList<CurveSegment> segments;
    const qsizetype count = points.size();
    // With fewer than two points there is no segment, so the list stays empty.
    if (count < 2)
        return segments;
    // Bézier control points of a cardinal spline: one sixth of (1 - tension) of the neighbours' step.
    const double k = (1 - tension) / 6;
    segments.reserve(count - 1);
    for (qsizetype i = 0; i + 1 < count; ++i) {
        const QPointF &before = points[std::max<qsizetype>(i - 1, 0)];
        const QPointF &from = points[i];
        const QPointF &to = points[i + 1];
        const QPointF &after = points[std::min(i + 2, count - 1)];
        // An end point stands in for its missing neighbour. For the points (0,0), (1,2), (2,0)
        // with k = 1/12, the first segment gets control1 (1/12, 1/6) and control2 (5/6, 2).
        segments.append({from, from + k * (to - before), to - k * (after - from), to});
    }
    return segments;
}

QPointF pointOnSegment(const CurveSegment &s, double t)
{
    const double u = 1 - t;
    // This is the cubic Bernstein form: t = 0 gives from exactly and t = 1 gives to exactly.
    return u * u * u * s.from + 3 * u * u * t * s.control1 + 3 * u * t * t * s.control2 + t * t * t * s.to;
}

QList<QPointF> splinePolyline(const QList<QPointF> &points, int perSegment, std::optional<double> floor)
{
    QList<QPointF> line;
    if (points.isEmpty())
        return line;
    perSegment = std::max(perSegment, 1);
    const QList<CurveSegment> segments = cardinalSpline(points);
    // Three points at 12 per segment give 1 + 2 × 12 = 25 points. A single point has no segment
    // and gives just itself.
    line.reserve(segments.size() * perSegment + 1);
    line.append(points.first());
    for (const CurveSegment &segment : segments) {
        for (int step = 1; step < perSegment; ++step)
            line.append(pointOnSegment(segment, double(step) / perSegment));
        line.append(segment.to); // exactly the given point
    }
    if (floor) {
        for (QPointF &point : line)
            point.setY(std::max(point.y(), *floor));
    }
    return line;
}

} // namespace tolm
