/*
 * Paints one project row of the reports' selection list, and gives other rows its selection mark
 * and divider. From left to right a row shows the mark, a colour dot, the name with an optional
 * app badge above a detail line, and on the right the time, with the fee below it when there is
 * one. ReportGroupHeaderRow reuses markRect and paintMark, so job headers and project rows share
 * the mark's place and look. height stacks the name line, a 2-pixel gap and the detail line
 * between 10-pixel insets, the same layout that paint uses.
 */
#include "reports/ReportProjectRow.h"

#include "ui/AppSourceBadge.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

namespace tolm {

namespace {

constexpr int kMarkSize = 18;
constexpr int kSpacing = 12;
constexpr int kDotSize = 10;
constexpr int kVerticalInset = 10;

QFont nameFont()
{
    return style::font(style::Text::Headline);
}

QFont detailFont()
{
    return style::font(style::Text::Caption);
}

QFont timeFont()
{
    // The body size in the system's fixed-pitch design.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Only the pixel size comes from the body text style; the family stays the fixed-pitch one, so
    // every digit has the same width.
    font.setPixelSize(style::font(style::Text::Body).pixelSize());
    return font;
}

} // namespace

int ReportProjectRow::height()
{
    return kVerticalInset + QFontMetrics(nameFont()).height() + 2 + QFontMetrics(detailFont()).height() +
           kVerticalInset;
}

QRect ReportProjectRow::markRect(const QRect &rowRect, int leftInset)
{
    // Centred vertically with a one-pixel downward nudge. `leftInset` sets how far it sits from
    // the row's left edge.
    return QRect(rowRect.left() + leftInset, rowRect.center().y() - kMarkSize / 2 + 1, kMarkSize, kMarkSize);
}

void ReportProjectRow::paintMark(QPainter &p, const QRect &rect, SelectionMark mark, qreal dpr)
{
    // A row is unmarked by default; Selected and Partly swap in their own symbols, tinted blue.
    QString symbol = QStringLiteral(":/shell/icons/circle.svg");
    QColor tint = style::tertiaryText();
    if (mark == SelectionMark::Selected) {
        symbol = QStringLiteral(":/shell/icons/check-circle.svg");
        tint = style::blue();
    } else if (mark == SelectionMark::Partly) {
        symbol = QStringLiteral(":/reports/icons/minus-circle-fill.svg");
        tint = style::blue();
    }
    // The pixmap is requested at the rect's width and drawn from the rect's top-left corner.
    p.drawPixmap(rect.topLeft(), symbolPixmap(symbol, tint, rect.width(), dpr));
}

void ReportProjectRow::paintDivider(QPainter &p, const QRect &rowRect, int inset)
{
    // A one-pixel line along the row's last pixel row, from the inset to the right edge.
    p.fillRect(QRect(rowRect.left() + inset, rowRect.bottom(), rowRect.width() - inset, 1), style::separator());
}

void ReportProjectRow::paint(QPainter &p, const QRect &rect, const SelectionRow &row, bool hovered, qreal dpr)
{
    p.save();
    // The hover wash and the divider are painted before the opacity is lowered, so a dimmed row
    // keeps them at full strength.
    if (hovered)
        p.fillRect(rect, QColor(0, 0, 0, 8));
    // A negative dividerInset means the row has no divider.
    if (row.dividerInset >= 0)
        paintDivider(p, rect, row.dividerInset);
    if (row.dimmed)
        p.setOpacity(0.45);
    p.setRenderHint(QPainter::Antialiasing);

    // An indented row moves in by 32 instead of 16 on both sides, because the right column uses
    // the same inset.
    const int inset = row.indent ? 32 : 16;
    const QRect mark = markRect(rect, inset);
    paintMark(p, mark, row.mark, dpr);
    int x = mark.right() + 1 + kSpacing;
    p.setPen(Qt::NoPen);
    p.setBrush(row.colour);
    p.drawEllipse(QRectF(x, rect.center().y() - kDotSize / 2.0 + 1, kDotSize, kDotSize));
    x += kDotSize + kSpacing;

    // Time and fee on the right.
    const QFont time = timeFont();
    const QFont detail = detailFont();
    const QFontMetrics timeMetrics(time);
    const QFontMetrics detailMetrics(detail);
    const int right = rect.right() - inset;
    const int rightWidth = std::max(timeMetrics.horizontalAdvance(row.timeText),
                                    row.moneyText.isEmpty() ? 0 : detailMetrics.horizontalAdvance(row.moneyText));
    const int textTop = rect.top() + kVerticalInset;
    const int nameHeight = QFontMetrics(nameFont()).height();
    // Without a fee the time is centred in the whole row. With a fee, the time lines up with the
    // name line and the fee with the detail line.
    if (row.moneyText.isEmpty()) {
        p.setFont(time);
        p.setPen(QColor(0x1d, 0x1d, 0x1f));
        p.drawText(QRect(right - rightWidth, rect.top(), rightWidth, rect.height()), Qt::AlignRight | Qt::AlignVCenter,
                   row.timeText);
    } else {
        p.setFont(time);
        p.setPen(QColor(0x1d, 0x1d, 0x1f));
        p.drawText(QRect(right - rightWidth, textTop, rightWidth, nameHeight), Qt::AlignRight | Qt::AlignVCenter,
                   row.timeText);
        p.setFont(detail);
        p.setPen(style::secondaryText());
        p.drawText(QRect(right - rightWidth, textTop + nameHeight + 2, rightWidth, detailMetrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, row.moneyText);
    }

    // Name and badge, then the sessions below.
    const int textRight = right - rightWidth - kSpacing;
    const QFont name = nameFont();
    const QSize badge = AppSourceBadge::badgeSize(row.appSource, name);
    // The badge takes its width plus a 6-pixel gap from the name's room. An empty size means there
    // is no badge.
    const int badgeRoom = badge.isEmpty() ? 0 : badge.width() + 6;
    const QString shownName =
        QFontMetrics(name).elidedText(row.title, Qt::ElideRight, std::max(0, textRight - x - badgeRoom));
    p.setFont(name);
    p.setPen(QColor(0x1d, 0x1d, 0x1f));
    const QRect nameRect(x, textTop, std::max(0, textRight - x - badgeRoom), nameHeight);
    p.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, shownName);
    if (!badge.isEmpty()) {
        // The badge is placed by the elided name's actual width, not by the full box, so it sits
        // right after the text.
        const int nameWidth = QFontMetrics(name).horizontalAdvance(shownName);
        AppSourceBadge::paint(p, QPoint(x + nameWidth + 6, textTop + (nameHeight - badge.height()) / 2),
                              row.appSource, name);
    }
    p.setFont(detail);
    p.setPen(style::secondaryText());
    // The detail line may also use the badge's room, up to textRight. It is not elided, so a long
    // detail is cut at the box.
    p.drawText(QRect(x, textTop + nameHeight + 2, std::max(0, textRight - x), detailMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter, row.detail);
    p.restore();
}

} // namespace tolm
