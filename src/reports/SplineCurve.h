#pragma once

#include <QList>
#include <QPointF>

#include <optional>

namespace tolm {

// One piece of a smooth curve: a cubic Bézier segment from `from` to `to`.
struct CurveSegment {
    QPointF from;
    QPointF control1;
    QPointF control2;
    QPointF to;
    friend bool operator==(const CurveSegment &, const CurveSegment &) = default;
};

// The smooth curve the charts draw through their points (in the order given): a cardinal spline of
// tension 0.5. At each point the curve runs parallel to the line from the previous point to the next
// one, at a quarter of that step (an end point stands in for its missing neighbour). The curve passes
// through every point; it is the same whether computed in chart values or on the screen.
QList<CurveSegment> cardinalSpline(const QList<QPointF> &points, double tension = 0.5);

// The point of a segment at t from 0 (its start) to 1 (its end).
QPointF pointOnSegment(const CurveSegment &segment, double t);

// The curve through the points as a polyline for drawing: `perSegment` points for each segment after
// the first point (each given point is among them). With a floor, the curve is kept at or above it
// (hours and amounts never dip below 0 between two points).
QList<QPointF> splinePolyline(const QList<QPointF> &points, int perSegment = 12,
                              std::optional<double> floor = std::nullopt);

} // namespace tolm
