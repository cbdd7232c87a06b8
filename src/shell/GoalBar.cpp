/*
 * Builds the annual-goal strip: a divider line, then a row with an animated track and caption
 * labels. GoalBar::setFigures copies each GoalFigures into the labels and passes the fill fraction
 * and colour to GoalTrackWidget. The track animates its drawn fill from the value currently shown
 * towards the new target and repaints on every step. While the goal is open the row shows
 * progress, dot and percent; once it is met, only the reached label shows. The read-back accessors
 * report only the labels that are visible.
 */
#include "shell/GoalBar.h"

#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tolm {

GoalTrackWidget::GoalTrackWidget(QWidget *parent) : QWidget(parent), m_animation(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The bar sits at y = 3, leaving 3 px above and below it, which is exactly the widest glow
    // spread.
    setFixedHeight(12); // 6 for the bar, room around it for the glow
    m_animation->setDuration(600);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_shown = v.toDouble();
        update();
    });
}

void GoalTrackWidget::setTarget(double fraction, const QColor &colour)
{
    m_colour = colour;
    if (fraction != m_target) {
        m_target = fraction;
        m_animation->stop();
        // Starting from the drawn value rather than the old target lets a change that arrives
        // mid-animation continue from where the fill is. An unchanged fraction restarts nothing,
        // so repeated identical figures don't jerk the bar.
        m_animation->setStartValue(m_shown);
        m_animation->setEndValue(fraction);
        m_animation->start();
    }
    // Repaints even when only the colour changed.
    update();
}

void GoalTrackWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(0, (height() - 6) / 2.0, width(), 6);
    QColor track = m_colour;
    track.setAlphaF(0.15f);
    QPainterPath trackPath;
    trackPath.addRoundedRect(bar, 3, 3);
    p.fillPath(trackPath, track);

    const double w = bar.width() * m_shown;
    // A zero or negative shown fill draws only the track, with no glow.
    if (w <= 0)
        return;
    const QRectF fill(bar.left(), bar.top(), w, bar.height());
    for (int spread = 3; spread >= 1; --spread) { // soft glow of the bar colour
        QColor glow = m_colour;
        // Outer halos are drawn first and fainter: alpha is 0.2 at 1 px and about 0.067 at 3 px.
        // The overlapping layers add up to a stronger glow near the fill.
        glow.setAlphaF(0.6f / (spread * 3));
        QPainterPath halo;
        halo.addRoundedRect(fill.adjusted(-spread, -spread, spread, spread), 3 + spread, 3 + spread);
        p.fillPath(halo, glow);
    }
    QPainterPath fillPath;
    fillPath.addRoundedRect(fill, 3, 3);
    p.fillPath(fillPath, m_colour);
}

GoalBar::GoalBar(QWidget *parent) : QWidget(parent), m_track(new GoalTrackWidget(this))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(style::css(style::separator())));
    outer->addWidget(divider);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 7, 16, 7);
    row->setSpacing(12);
    outer->addLayout(row);
    row->addWidget(m_track, 1);
    m_progress = makeLabel(QString(), style::font(style::Text::Caption, QFont::Normal), style::secondaryText(), this);
    m_dot = makeLabel(QString(), style::font(style::Text::Caption, QFont::Normal), style::tertiaryText(), this);
    m_dot->setText(QStringLiteral("·"));
    m_percent = makeLabel(QString(), style::font(style::Text::Caption, QFont::Medium), goalBarBlue(), this);
    m_reached = makeLabel(QString(), style::font(style::Text::Caption, QFont::Medium), goalBarGreen(), this);
    auto *glow = new QGraphicsDropShadowEffect(m_reached);
    QColor glowColour = goalBarGreen();
    glowColour.setAlphaF(0.5f);
    glow->setColor(glowColour);
    glow->setBlurRadius(6);
    glow->setOffset(0, 0);
    m_reached->setGraphicsEffect(glow);
    for (QLabel *label : {m_progress, m_dot, m_percent, m_reached})
        row->addWidget(label);
    // Default figures make the labels' texts and visibility consistent before the first real
    // update.
    setFigures(GoalFigures{});
}

void GoalBar::setFigures(const GoalFigures &figures)
{
    m_figures = figures;
    // An invalid colour in the figures falls back to the blue.
    m_track->setTarget(figures.fillFraction, figures.colour.isValid() ? figures.colour : goalBarBlue());
    m_progress->setText(figures.progressText);
    m_percent->setText(figures.percentText);
    m_reached->setText(figures.reachedText);
    m_progress->setVisible(!figures.reached);
    m_dot->setVisible(!figures.reached);
    m_percent->setVisible(!figures.reached);
    m_reached->setVisible(figures.reached);
}

QString GoalBar::progressText() const
{
    // isVisibleTo(this) judges visibility relative to the bar, so the accessors give the same
    // answer while the bar or window is hidden.
    return m_progress->isVisibleTo(this) ? m_progress->text() : QString();
}
QString GoalBar::percentText() const
{
    return m_percent->isVisibleTo(this) ? m_percent->text() : QString();
}
QString GoalBar::reachedText() const
{
    return m_reached->isVisibleTo(this) ? m_reached->text() : QString();
}
bool GoalBar::showsReached() const
{
    return m_reached->isVisibleTo(this);
}
double GoalBar::shownFill() const
{
    // Returns the animation's target, not the width currently drawn, so it reads the final fill at
    // once.
    return m_track->targetFraction();
}

} // namespace tolm
