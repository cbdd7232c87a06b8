/*
 * Paints one statistic: a rounded translucent ground, a symbol and an elided caption on the first
 * line, and below them the figure, which shrinks pixel by pixel until it fits the inner width.
 * setTexts stores both strings, sets the accessible name and repaints only when one of them
 * changed. sizeHint adds up the same padding, spacing and font heights that paintEvent lays out,
 * so the fixed height matches what is drawn.
 */
#include "reports/ReportStatCard.h"

#include "reports/ReportSymbols.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace tolm {

namespace {

constexpr int kPadding = 10;
constexpr int kSpacing = 5;
constexpr int kSymbolSize = 12;

QFont labelFont()
{
    return style::font(style::Text::Caption2);
}

QFont valueFont()
{
    return style::monospacedDigits(style::Text::Title3, QFont::Bold);
}

} // namespace

ReportStatCard::ReportStatCard(const QString &symbol, const QColor &accent, QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_accent(accent)
{
    initReportsResources();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ReportStatCard::setTexts(const QString &label, const QString &value)
{
    if (label == m_label && value == m_value)
        return;
    m_label = label;
    m_value = value;
    // E.g. label "Zárobky" and value "120 €" give the accessible name "Zárobky: 120 €".
    setAccessibleName(label + QStringLiteral(": ") + value);
    update();
}

QSize ReportStatCard::sizeHint() const
{
    // The first line is as tall as the taller of the symbol and the caption's line; the figure's
    // line uses the unshrunk value font, as paintEvent does.
    const int height = kPadding + std::max(kSymbolSize, QFontMetrics(labelFont()).height()) + kSpacing +
                       QFontMetrics(valueFont()).height() + kPadding;
    return {140, height};
}

QSize ReportStatCard::minimumSizeHint() const
{
    return {80, sizeHint().height()};
}

void ReportStatCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ground;
    // Inset by half a pixel, so the one-pixel outline falls on whole pixels instead of straddling
    // the widget's edge.
    ground.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.fillPath(ground, QColor(120, 120, 128, 26));
    p.setPen(QColor(0, 0, 0, 12));
    p.drawPath(ground);

    const int width = this->width() - 2 * kPadding;
    const QFont caption = labelFont();
    const QFontMetrics captionMetrics(caption);
    const int lineHeight = std::max(kSymbolSize, captionMetrics.height());
    int y = kPadding;
    const QPixmap symbol = symbolPixmap(m_symbol, m_accent, kSymbolSize, devicePixelRatioF());
    p.drawPixmap(kPadding, y + (lineHeight - kSymbolSize) / 2, symbol);
    const int textX = kPadding + kSymbolSize + kSpacing;
    p.setFont(caption);
    p.setPen(style::secondaryText());
    p.drawText(QRect(textX, y, width - kSymbolSize - kSpacing, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               captionMetrics.elidedText(m_label, Qt::ElideRight, width - kSymbolSize - kSpacing));
    y += lineHeight + kSpacing;

    // The figure shrinks to fit, down to 0.65 of its size, and is cut after that.
    QFont figure = valueFont();
    const int fullSize = figure.pixelSize();
    const int smallest = qRound(fullSize * 0.65);
    // Each step makes the font one pixel smaller and measures the text again; e.g. a 20-pixel
    // figure can go down to 13 pixels (20 × 0.65), and whatever is still too wide is elided.
    while (figure.pixelSize() > smallest && QFontMetrics(figure).horizontalAdvance(m_value) > width)
        figure.setPixelSize(figure.pixelSize() - 1);
    const QFontMetrics figureMetrics(figure);
    // The line keeps the height of the full-size font, so the figure stays in place as it shrinks.
    const int valueHeight = QFontMetrics(valueFont()).height();
    p.setFont(figure);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(kPadding, y, width, valueHeight), Qt::AlignLeft | Qt::AlignVCenter,
               figureMetrics.elidedText(m_value, Qt::ElideRight, width));
}

} // namespace tolm
