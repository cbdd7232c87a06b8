/*
 * Paints the two band rows of the reports' selection list: the job header, with its selection
 * mark, fold label and time and fees, and the toggle row for the inactive projects. Both draw
 * their arrow, symbol and title through paintFoldLabel. The header takes its mark's geometry and
 * painting from ReportProjectRow, so its mark lines up with the project rows' marks. foldRect
 * repeats the layout arithmetic of paint and paintFoldLabel to give the click area, so the two
 * must change together.
 */
#include "reports/ReportGroupHeaderRow.h"

#include "reports/ReportProjectRow.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QFontMetrics>
#include <QPainter>

namespace tolm {

namespace {

// The space between the row's edges and its content on both sides: the mark starts this far from
// the left and the time column ends this far from the right.
constexpr int kInset = 16;
constexpr int kSpacing = 12;
constexpr int kChevronSize = 9;
constexpr int kSymbolSize = 12;

QFont nameFont()
{
    return style::font(style::Text::Caption, QFont::Bold);
}

QFont countFont()
{
    return style::font(style::Text::Caption2);
}

QColor band(double alpha)
{
    QColor colour = style::secondaryText();
    colour.setAlphaF(float(alpha));
    return colour;
}

// Arrow, symbol and text in a row from `x`, centred on the row; returns the right end.
int paintFoldLabel(QPainter &p, const QRect &rect, int x, bool expanded, const QString &symbol, const QString &text,
                   const QFont &textFont, const QColor &textColour, qreal dpr)
{
    // One pixel below the centre, the same nudge ReportProjectRow::markRect gives the mark, so the
    // icons line up with it.
    const int middle = rect.center().y() + 1;
    const QString chevron =
        expanded ? QStringLiteral(":/reports/icons/chevron-down.svg") : QStringLiteral(":/reports/icons/chevron-right.svg");
    p.drawPixmap(x, middle - kChevronSize / 2, symbolPixmap(chevron, style::secondaryText(), kChevronSize, dpr));
    // Each icon is followed by a 6-pixel gap, and foldRect adds up the same widths.
    x += kChevronSize + 6;
    p.drawPixmap(x, middle - kSymbolSize / 2, symbolPixmap(symbol, style::secondaryText(), kSymbolSize, dpr));
    x += kSymbolSize + 6;
    const QFontMetrics metrics(textFont);
    const int advance = metrics.horizontalAdvance(text);
    const int room = std::max(0, rect.right() - x);
    // Eliding to exactly the text's own (rounded) width can cut a text that fits; elide only what does not.
    const QString shown = advance <= room ? text : metrics.elidedText(text, Qt::ElideRight, room);
    // The text box never reaches past `room`, so the returned right end stays inside the rect.
    // TextDontClip keeps the overhang of an unelided text's last glyph from being cut.
    const int width = std::min(advance, room);
    p.setFont(textFont);
    p.setPen(textColour);
    p.drawText(QRect(x, rect.top(), width, rect.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               shown);
    return x + width;
}

} // namespace

// Eight pixels above and below a content block at least 22 high. The block is the time line, a
// one-pixel gap and the fee line, stacked as paint stacks them on the right.
int ReportGroupHeaderRow::height()
{
    return 8 + std::max(22, QFontMetrics(style::font(style::Text::Caption)).height() +
                                QFontMetrics(countFont()).height() + 1) +
           8;
}

QRect ReportGroupHeaderRow::markRect(const QRect &rowRect)
{
    return ReportProjectRow::markRect(rowRect, kInset);
}

QRect ReportGroupHeaderRow::foldRect(const QRect &rowRect, const SelectionRow &row)
{
    // Starts where paint starts the fold label: at the mark's right edge plus the spacing.
    const int left = markRect(rowRect).right() + 1 + kSpacing;
    // Arrow, gap, symbol, gap, name, gap, count. The name is measured unelided, so a title that
    // paint elides still counts at full width, and only the cap at the row's right edge shortens
    // the area.
    const int width = kChevronSize + 6 + kSymbolSize + 6 + QFontMetrics(nameFont()).horizontalAdvance(row.title) + 6 +
                      QFontMetrics(countFont()).horizontalAdvance(row.detail);
    return QRect(left, rowRect.top(), std::min(width, rowRect.right() - left), rowRect.height());
}

void ReportGroupHeaderRow::paint(QPainter &p, const QRect &rect, const SelectionRow &row, bool hovered, qreal dpr)
{
    p.save();
    // Hovering deepens the band from 7 to 10 percent of the secondary text colour.
    p.fillRect(rect, band(hovered ? 0.1 : 0.07));
    p.setRenderHint(QPainter::Antialiasing);
    const QRect mark = markRect(rect);
    ReportProjectRow::paintMark(p, mark, row.mark, dpr);

    // Time and fees on the right.
    const QFont time = style::monospacedDigits(style::Text::Caption);
    const QFont money = countFont();
    const QFontMetrics timeMetrics(time);
    const QFontMetrics moneyMetrics(money);
    const int right = rect.right() - kInset;
    // The right column is as wide as the wider of the time and, when there is one, the fee text.
    const int rightWidth = std::max(timeMetrics.horizontalAdvance(row.timeText),
                                    row.moneyText.isEmpty() ? 0 : moneyMetrics.horizontalAdvance(row.moneyText));
    p.setPen(style::secondaryText());
    // Without fees the time is centred in the whole row. With fees, the time and the fees form one
    // block that is centred vertically.
    if (row.moneyText.isEmpty()) {
        p.setFont(time);
        p.drawText(QRect(right - rightWidth, rect.top(), rightWidth, rect.height()), Qt::AlignRight | Qt::AlignVCenter,
                   row.timeText);
    } else {
        const int block = timeMetrics.height() + 1 + moneyMetrics.height();
        const int top = rect.top() + (rect.height() - block) / 2;
        p.setFont(time);
        p.drawText(QRect(right - rightWidth, top, rightWidth, timeMetrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                   row.timeText);
        p.setFont(money);
        p.drawText(QRect(right - rightWidth, top + timeMetrics.height() + 1, rightWidth, moneyMetrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, row.moneyText);
    }

    QRect label = rect;
    // The label stops short of the right column, the spacing, the count text and its 6-pixel gap,
    // so a long name elides before it can run into them.
    label.setRight(right - rightWidth - kSpacing - QFontMetrics(countFont()).horizontalAdvance(row.detail) - 6);
    const int end = paintFoldLabel(p, label, mark.right() + 1 + kSpacing, row.expanded,
                                   QStringLiteral(":/reports/icons/folder-fill.svg"), row.title, nameFont(),
                                   QColor(0x1d, 0x1d, 0x1f), dpr);
    p.setFont(countFont());
    p.setPen(style::secondaryText());
    // The count starts 6 pixels after the end that paintFoldLabel returns, so it follows the shown
    // name however long that is.
    p.drawText(QRect(end + 6, rect.top(), rect.right(), rect.height()), Qt::AlignLeft | Qt::AlignVCenter, row.detail);
    p.restore();
}

int ReportInactiveToggleRow::height()
{
    // At least 14 pixels of content, with 8 above and 8 below.
    return 8 + std::max(14, QFontMetrics(style::font(style::Text::Caption)).height()) + 8;
}

void ReportInactiveToggleRow::paint(QPainter &p, const QRect &rect, const SelectionRow &row, bool hovered, qreal dpr)
{
    p.save();
    p.fillRect(rect, band(hovered ? 0.09 : 0.05));
    p.setRenderHint(QPainter::Antialiasing);
    QRect label = rect;
    // The toggle row has no mark, so its label starts at the left inset and may run as far as the
    // right inset.
    label.setRight(rect.right() - kInset);
    paintFoldLabel(p, label, rect.left() + kInset, row.expanded, QStringLiteral(":/reports/icons/archivebox.svg"),
                   row.title, style::font(style::Text::Caption), style::secondaryText(), dpr);
    p.restore();
}

} // namespace tolm
