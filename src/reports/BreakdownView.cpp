/*
 * Paints the breakdown rows in one custom widget inside a scroll area, and switches to an
 * empty-state view when there are no rows. BreakdownView keeps the rows. On each setRows it builds
 * a fresh RowsCanvas with its own copy of them, hands it to the scroll area and restores the
 * previous scroll offset. RowsCanvas measures every row with rowHeight both for its size hint and
 * while painting, so the two agree on where each row starts. paintRow lays out the percent,
 * figures, title, note and bar from the right edge leftward within each row.
 */
#include "reports/BreakdownView.h"

#include "ui/ContentUnavailableView.h"
#include "ui/ShellStyle.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>

namespace tolm {

namespace {

// Horizontal margin of each row's content; the divider under a row also starts this far in.
constexpr int kInset = 16;
// Space above and below a row's content, so rowHeight counts it twice.
constexpr int kRowPadding = 10;
constexpr int kBarHeight = 8;
// A fixed column for the percent text, so the figures to its left line up from row to row whatever
// the percent reads.
constexpr int kPercentWidth = 34;
// Space above the first row and below the last: added twice in sizeHint, and once before the first
// row in paintEvent.
constexpr int kListPadding = 8;

QFont titleFont()
{
    return style::font(style::Text::Subheadline, QFont::Bold);
}
QFont noteFont()
{
    return style::font(style::Text::Caption);
}
QFont timeFont()
{
    return style::monospacedDigits(style::Text::Subheadline);
}
QFont smallFont()
{
    return style::font(style::Text::Caption2);
}

// A row's height is padding, one text line, a 6-pixel gap, the bar, then padding again. The text
// line is as tall as the taller of the title and time fonts. For a row with fees it is instead at
// least the time font over a 1-pixel gap over the caption font. With font heights of 17, 17 and
// 13, a fee row is 10 + 31 + 6 + 8 + 10 = 65 pixels.
int rowHeight(const BreakdownRow &row)
{
    int line = std::max(QFontMetrics(titleFont()).height(), QFontMetrics(timeFont()).height());
    if (!row.feeText.isEmpty())
        line = std::max(line, QFontMetrics(timeFont()).height() + 1 + QFontMetrics(smallFont()).height());
    return kRowPadding + line + 6 + kBarHeight + kRowPadding;
}

// The rows, painted one under another.
class RowsCanvas : public QWidget {
public:
    explicit RowsCanvas(const QList<BreakdownRow> &rows, QWidget *parent) : QWidget(parent), m_rows(rows) {}

    // The width of 320 is only a hint, since the scroll area resizes its widget to its own width.
    // The height is every row plus the list padding, which tells the scroll area how far to
    // scroll.
    QSize sizeHint() const override
    {
        int height = 2 * kListPadding;
        for (const BreakdownRow &row : m_rows)
            height += rowHeight(row);
        return {320, height};
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        int y = kListPadding;
        // Rows are stacked by adding each one's rowHeight, the same sum sizeHint uses. Only rows
        // that meet the exposed rect are painted, and every row but the last gets a divider.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            const int height = rowHeight(m_rows[i]);
            const QRect rect(0, y, width(), height);
            if (rect.intersects(event->rect()))
                paintRow(p, rect, m_rows[i], i + 1 < m_rows.size());
            y += height;
        }
    }

private:
    void paintRow(QPainter &p, const QRect &rect, const BreakdownRow &row, bool divider) const
    {
        // content is the row minus inset and padding. The bar sits on its bottom edge, and the
        // text line takes what is above the bar, less the 6-pixel gap rowHeight reserved.
        const QRect content = rect.adjusted(kInset, kRowPadding, -kInset, -kRowPadding);
        const QRect bar(content.left(), content.bottom() - kBarHeight + 1, content.width(), kBarHeight);
        const QRect line(content.left(), content.top(), content.width(), bar.top() - 6 - content.top());

        // The share on the right, then time (and fees) to its left.
        p.setFont(smallFont());
        p.setPen(style::secondaryText());
        const QRect percent(line.right() - kPercentWidth + 1, line.top(), kPercentWidth, line.height());
        p.drawText(percent, Qt::AlignRight | Qt::AlignVCenter, row.percentText);
        const QFontMetrics timeMetrics(timeFont());
        const QFontMetrics smallMetrics(smallFont());
        // The figures column is as wide as the wider of the time and fee texts and ends 8 pixels
        // left of the percent column; both texts are right-aligned in it.
        const int figuresWidth = std::max(timeMetrics.horizontalAdvance(row.timeText),
                                          row.feeText.isEmpty() ? 0 : smallMetrics.horizontalAdvance(row.feeText));
        const int figuresRight = percent.left() - 8;
        p.setFont(timeFont());
        p.setPen(palette().color(QPalette::WindowText));
        if (row.feeText.isEmpty()) {
            p.drawText(QRect(figuresRight - figuresWidth, line.top(), figuresWidth, line.height()),
                       Qt::AlignRight | Qt::AlignVCenter, row.timeText);
        } else {
            // Centres the two-line block (time, 1-pixel gap, fee) vertically inside the text line.
            const int top = line.top() + (line.height() - timeMetrics.height() - 1 - smallMetrics.height()) / 2;
            p.drawText(QRect(figuresRight - figuresWidth, top, figuresWidth, timeMetrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter, row.timeText);
            p.setFont(smallFont());
            p.setPen(style::secondaryText());
            p.drawText(QRect(figuresRight - figuresWidth, top + timeMetrics.height() + 1, figuresWidth,
                             smallMetrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter, row.feeText);
        }

        // The title (and its note) in what is left.
        const int titleRoom = std::max(0, figuresRight - figuresWidth - 8 - line.left());
        // The title gets whatever the line has left after the figures and an 8-pixel gap, never
        // less than 0, and is elided to fit it.
        const QFontMetrics titleMetrics(titleFont());
        const QString title = titleMetrics.elidedText(row.title, Qt::ElideRight, titleRoom);
        p.setFont(titleFont());
        // A row with a note dims its title. The note, fainter still, starts 8 pixels after the
        // elided title and is cut where the title's room ends, so it shows only when the title
        // leaves space.
        p.setPen(row.note.isEmpty() ? palette().color(QPalette::WindowText) : style::secondaryText());
        p.drawText(QRect(line.left(), line.top(), titleRoom, line.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
        if (!row.note.isEmpty()) {
            const int noteLeft = line.left() + titleMetrics.horizontalAdvance(title) + 8;
            const int noteRoom = std::max(0, line.left() + titleRoom - noteLeft);
            p.setFont(noteFont());
            p.setPen(style::tertiaryText());
            p.drawText(QRect(noteLeft, line.top(), noteRoom, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(noteFont()).elidedText(row.note, Qt::ElideRight, noteRoom));
        }

        // The bar: a grey track and the coloured share over it.
        QColor track = style::secondaryText();
        track.setAlphaF(0.12f);
        QPainterPath trackPath;
        trackPath.addRoundedRect(QRectF(bar), 4, 4);
        p.fillPath(trackPath, track);
        // The share is clamped to 0–1 before it is scaled to the bar, so an out-of-range share
        // draws an empty or a full bar, never one past the track.
        const double length = std::clamp(row.share, 0.0, 1.0) * bar.width();
        if (length > 0) {
            QPainterPath sharePath;
            // The corner radius is at most half the length, so a very short share still draws as a
            // rounded pill; a 5-pixel share gets radius 2.5.
            const double radius = std::min(4.0, length / 2);
            sharePath.addRoundedRect(QRectF(bar.left(), bar.top(), length, bar.height()), radius, radius);
            p.fillPath(sharePath, row.colour);
        }
        // The divider is the row's last pixel line, running from the inset to the right edge.
        if (divider)
            p.fillRect(QRect(rect.left() + kInset, rect.bottom(), rect.width() - kInset, 1), style::separator());
    }

    QList<BreakdownRow> m_rows;
};

} // namespace

// The stack holds the empty view first and the scroll area second; setRows picks which one shows.
// The horizontal scroll bar stays off because the canvas takes the scroll area's width.
BreakdownView::BreakdownView(const QString &emptySymbol, const QString &emptyTitle, QWidget *parent)
    : QWidget(parent), m_emptyTitle(emptyTitle), m_stack(new QStackedLayout(this)),
      m_empty(new ContentUnavailableView(emptySymbol, emptyTitle, QString(), this)), m_scroll(new QScrollArea(this)), m_canvas(nullptr)
{
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_scroll);
    // Starts in the empty state.
    setRows({});
}

void BreakdownView::setRows(const QList<BreakdownRow> &rows)
{
    m_rows = rows;
    // With no rows, the last canvas stays in the hidden scroll area and only the empty view shows.
    if (rows.isEmpty()) {
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    // The scroll offset is read before the canvas is replaced, so the list is put back at the same
    // place after the rows change.
    const int scrolled = m_scroll->verticalScrollBar() ? m_scroll->verticalScrollBar()->value() : 0;
    m_canvas = new RowsCanvas(rows, m_scroll);
    m_canvas->setAutoFillBackground(false);
    m_scroll->setWidget(m_canvas); // deletes the canvas it had
    m_scroll->widget()->setStyleSheet(QStringLiteral("background: transparent;"));
    m_scroll->verticalScrollBar()->setValue(scrolled);
    m_stack->setCurrentWidget(m_scroll);
}

bool BreakdownView::showsEmptyState() const
{
    return m_stack->currentWidget() == m_empty;
}

} // namespace tolm
