/*
 * Makes a flat, full-width push button whose horizontal layout starts with a chevron and then
 * holds whatever the owning row adds through contents(). The stylesheet removes the border and the
 * rounding and paints the given background, or a transparent one when the colour is invalid.
 * setExpanded only swaps the chevron between the right and down symbols. Both size hints come from
 * the layout, so the button takes the size of its padding and contents.
 */
#include "sessions/DayRowHeaderWidget.h"

#include "ui/ProjectSymbolWidget.h"
#include "ui/ShellStyle.h"

#include <QHBoxLayout>

namespace tolm {

DayRowHeaderWidget::DayRowHeaderWidget(const QMargins &padding, const QColor &background, QWidget *parent)
    : QPushButton(parent), m_contents(new QHBoxLayout(this))
{
    // This call comes before the chevron symbol is created.
    initProjectResources();
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 0px; background: %1; }")
                      .arg(background.isValid() ? style::css(background) : QStringLiteral("transparent")));
    m_contents->setContentsMargins(padding);
    m_contents->setSpacing(8);
    m_chevron = new ProjectSymbolWidget(QStringLiteral("chevron.right"), style::secondaryText(), 9, this);
    // A fixed width of 12 keeps the text after the chevron from shifting when the right and down
    // symbols differ in width.
    m_chevron->setFixedWidth(12);
    m_chevron->setAlignment(Qt::AlignCenter);
    m_contents->addWidget(m_chevron);
}

void DayRowHeaderWidget::setExpanded(bool expanded)
{
    m_chevron->setSymbol(
        projectSymbolResource(expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right")),
        style::secondaryText());
}

// The layout's size hint is returned instead of the push button's own, so the header's size
// follows its padding and child widgets.
QSize DayRowHeaderWidget::sizeHint() const
{
    return m_contents->sizeHint();
}

QSize DayRowHeaderWidget::minimumSizeHint() const
{
    return m_contents->minimumSize();
}

} // namespace tolm
