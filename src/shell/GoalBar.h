#pragma once

#include "shell/GoalFigures.h"

#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace tolm {

class GoalTrackWidget;

// The annual-goal bar under the main window's tabs: a thin progress bar and the figures beside it.
class GoalBar : public QWidget {
    Q_OBJECT
public:
    explicit GoalBar(QWidget *parent = nullptr);
    void setFigures(const GoalFigures &figures);
    const GoalFigures &figures() const { return m_figures; }

    // The texts as shown: either the progress text, "·" and the percentage, or the reached text.
    QString progressText() const;
    QString percentText() const;
    QString reachedText() const;
    bool showsReached() const;
    double shownFill() const;

private:
    GoalFigures m_figures;
    GoalTrackWidget *m_track;
    QLabel *m_progress;
    QLabel *m_dot;
    QLabel *m_percent;
    QLabel *m_reached;
};

// The track and fill of the goal bar; the fill glides to a new width.
class GoalTrackWidget : public QWidget {
    Q_OBJECT
public:
    explicit GoalTrackWidget(QWidget *parent = nullptr);
    void setTarget(double fraction, const QColor &colour);
    double targetFraction() const { return m_target; }
    QSize sizeHint() const override { return {200, 12}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *m_animation;
    double m_shown = 0;
    double m_target = 0;
    QColor m_colour;
};

} // namespace tolm
