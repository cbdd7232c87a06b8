/*
 * Shows one tinted SVG symbol as a fixed-size QLabel, drawn by symbolPixmap at the widget's device
 * pixel ratio. The resource and tint are kept so the pixmap can be drawn again when the ratio
 * changes, for example on a move to another screen.
 */
#include "ui/SymbolWidget.h"

#include "ui/SymbolIcon.h"

// Q_INIT_RESOURCE must be called outside any namespace.
static void initShellQrc()
{
    Q_INIT_RESOURCE(shell);
}

namespace tolm {

void initShellResources()
{
    // A function-local static registers the resources exactly once.
    static const bool done = (initShellQrc(), true);
    Q_UNUSED(done);
}

SymbolWidget::SymbolWidget(const QString &resource, const QColor &tint, int size, QWidget *parent)
    : QLabel(parent), m_size(size)
{
    initShellResources();
    setFixedSize(size, size);
    setAlignment(Qt::AlignCenter);
    setSymbol(resource, tint);
}

void SymbolWidget::setSymbol(const QString &resource, const QColor &tint)
{
    m_resource = resource;
    m_tint = tint;
    setPixmap(symbolPixmap(resource, tint, m_size, devicePixelRatioF()));
}

void SymbolWidget::paintEvent(QPaintEvent *event)
{
    // A ratio that changes after construction would otherwise leave a blurry or oversized pixmap,
    // so it is redrawn before painting.
    if (pixmap().devicePixelRatio() != devicePixelRatioF())
        setPixmap(symbolPixmap(m_resource, m_tint, m_size, devicePixelRatioF()));
    QLabel::paintEvent(event);
}

} // namespace tolm
