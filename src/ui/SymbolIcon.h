#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tolm {

// A one-colour symbol (an SVG of the shell's resources) drawn in the given colour.
QPixmap symbolPixmap(const QString &resource, const QColor &tint, int size, qreal devicePixelRatio = 1.0);
QIcon symbolIcon(const QString &resource, const QColor &tint);

// Makes the shell's icons available (defined with the views, which carry the resources; every
// view that shows a symbol calls it).
void initShellResources();

} // namespace tolm
