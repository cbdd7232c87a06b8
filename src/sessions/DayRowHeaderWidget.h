#pragma once

#include <QColor>
#include <QPushButton>

class QHBoxLayout;

namespace tolm {

class ProjectSymbolWidget;

// The header of a row of a day's breakdown: a flat button, full width, that starts with a chevron
// (right while closed, down while open); the row adds its own contents to `contents()`.
class DayRowHeaderWidget : public QPushButton {
    Q_OBJECT
public:
    // `background` may be invalid for none.
    DayRowHeaderWidget(const QMargins &padding, const QColor &background, QWidget *parent = nullptr);

    QHBoxLayout *contents() const { return m_contents; }
    void setExpanded(bool expanded);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QHBoxLayout *m_contents;
    ProjectSymbolWidget *m_chevron;
};

} // namespace tolm
