/*
 * Grows a just-shown section from zero height to its size hint by animating its maximum height,
 * then lifts that cap. The animation is a direct child of the section with a fixed object name, so
 * a later call finds and stops it before starting over, and isUnfolding reports whether one
 * exists.
 */
#include "ui/UnfoldingWidget.h"

#include <QPropertyAnimation>
#include <QWidget>

namespace tolm {

namespace {
const QString kName = QStringLiteral("unfolding");
}

void unfoldWidget(QWidget *section, int durationMs)
{
    if (auto *running = section->findChild<QPropertyAnimation *>(kName, Qt::FindDirectChildrenOnly)) {
        running->stop(); // a stopped animation does not finish: lift its cap here
        delete running;
        section->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // A hidden section keeps no animation and no cap: it is shown at full height at once.
    if (!section->isVisible())
        return;
    auto *grow = new QPropertyAnimation(section, "maximumHeight", section);
    grow->setObjectName(kName);
    grow->setDuration(durationMs);
    grow->setEasingCurve(QEasingCurve::InOutQuad);
    grow->setStartValue(0);
    // The size hint is taken once, at the start; lifting the cap on finish lets later layout
    // changes grow the section freely.
    grow->setEndValue(section->sizeHint().height());
    QObject::connect(grow, &QPropertyAnimation::finished, section,
                     [section] { section->setMaximumHeight(QWIDGETSIZE_MAX); });
    grow->start(QAbstractAnimation::DeleteWhenStopped);
}

bool isUnfolding(const QWidget *section)
{
    return section->findChild<QPropertyAnimation *>(kName, Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace tolm
