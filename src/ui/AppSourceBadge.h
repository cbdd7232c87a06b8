#pragma once

#include "ui/CodeBadge.h"

namespace tolm {

// The tag that names the application a project was detected in ("FCP", "Ps", "Cnv", "Web"…), in the
// colour of that application (SourceBadgeRules). An empty code shows nothing: the widget hides itself.
//
// Use the widget where a row is built of widgets, and the static functions where rows are painted
// (item delegates); both draw the same badge:
//
//     auto *badge = new AppSourceBadge(project->appSource(), this);   // a widget row
//     x += AppSourceBadge::paint(painter, {x, y}, project->appSource(), option.font) + 4;   // a delegate
class AppSourceBadge : public CodeBadge {
    Q_OBJECT
public:
    static constexpr int kPixelSize = 8;
    static constexpr int kHorizontalPadding = 4;

    explicit AppSourceBadge(const QString &source = QString(), QWidget *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &source);

    // The size of the badge of `source` over the base font; an empty size for an empty code.
    static QSize badgeSize(const QString &source, const QFont &base);
    // Paints the badge of `source` with its top-left corner at `topLeft`; returns its width (0 for an
    // empty code, which paints nothing).
    static int paint(QPainter &painter, const QPoint &topLeft, const QString &source, const QFont &base);

private:
    QString m_source;
};

} // namespace tolm
