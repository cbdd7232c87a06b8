/*
 * Paints one unpaid document row from an UnpaidRowContent: setContent stores the content, sets the
 * accessible name and asks for a repaint, and paintEvent lays everything out from the widget's
 * current size. The right column, amount with optional VAT under it, is measured first because its
 * width decides how much room the left texts get. The number, buyer and due lines are then elided
 * into that room. sizeHint gives two text lines plus padding, and the size policy keeps that
 * height fixed.
 */
#include "reports/UnpaidInvoiceRow.h"

#include "reports/ReportSymbols.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QPainter>

namespace tolm {

namespace {

// kInset is the margin at both sides; kSymbolBox is the width kept for the symbol, with the
// kSymbolSize icon centred in it.
constexpr int kInset = 16;
constexpr int kPadding = 8;
constexpr int kSymbolBox = 18;
constexpr int kSymbolSize = 12;

QFont numberFont()
{
    return style::font(style::Text::Subheadline, QFont::Bold);
}
QFont buyerFont()
{
    return style::font(style::Text::Subheadline);
}
QFont dueFont()
{
    return style::font(style::Text::Caption2);
}
QFont amountFont()
{
    return style::monospacedDigits(style::Text::Subheadline, QFont::Bold);
}
QFont vatFont()
{
    return style::monospacedDigits(style::Text::Caption2);
}

} // namespace

UnpaidInvoiceRow::UnpaidInvoiceRow(QWidget *parent) : QWidget(parent)
{
    initReportsResources();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void UnpaidInvoiceRow::setContent(const UnpaidRowContent &content)
{
    m_content = content;
    // Number, buyer and amount joined by spaces, so an assistive reader hears the row's main texts
    // in one name.
    setAccessibleName(content.number + u' ' + content.buyer + u' ' + content.amountText);
    update();
}

QSize UnpaidInvoiceRow::sizeHint() const
{
    // Height is padding, the number line, a 2-pixel gap, the due line and padding, the same sums
    // paintEvent uses; 400 is only a preferred width.
    return {400, kPadding + QFontMetrics(numberFont()).height() + 2 + QFontMetrics(dueFont()).height() + kPadding};
}

void UnpaidInvoiceRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_content.overdue) {
        QColor ground = style::red();
        // A 4 % red tint marks an overdue row without hiding its text.
        ground.setAlphaF(0.04f);
        p.fillRect(rect(), ground);
    }
    const QColor primary = palette().color(QPalette::WindowText);
    const int top = kPadding;
    const int lineHeight = QFontMetrics(numberFont()).height();
    const int dueHeight = QFontMetrics(dueFont()).height();
    const int middle = height() / 2;

    // The icon is centred in its box, at x 16 + (18 - 12) / 2 = 19, and vertically on the row's
    // middle.
    p.drawPixmap(kInset + (kSymbolBox - kSymbolSize) / 2, middle - kSymbolSize / 2,
                 symbolPixmap(m_content.symbol, style::secondaryText(), kSymbolSize, devicePixelRatioF()));

    // The amount and its VAT on the right.
    const int right = width() - kInset;
    const QFontMetrics amountMetrics(amountFont());
    const QFontMetrics vatMetrics(vatFont());
    // The column is as wide as the wider of amount and VAT, so both right-align on one edge.
    const int rightWidth = std::max(amountMetrics.horizontalAdvance(m_content.amountText),
                                    vatMetrics.horizontalAdvance(m_content.vatText));
    p.setFont(amountFont());
    p.setPen(m_content.overdue ? style::red() : primary);
    // Without VAT the amount is centred vertically in the whole row.
    if (m_content.vatText.isEmpty()) {
        p.drawText(QRect(right - rightWidth, 0, rightWidth, height()), Qt::AlignRight | Qt::AlignVCenter,
                   m_content.amountText);
    } else {
        const int block = amountMetrics.height() + 1 + vatMetrics.height();
        // Amount, a 1-pixel gap and VAT form one block centred vertically; the VAT line starts
        // just below the amount's line.
        const int amountTop = (height() - block) / 2;
        p.drawText(QRect(right - rightWidth, amountTop, rightWidth, amountMetrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, m_content.amountText);
        p.setFont(vatFont());
        p.setPen(style::tertiaryText());
        p.drawText(QRect(right - rightWidth, amountTop + amountMetrics.height() + 1, rightWidth, vatMetrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, m_content.vatText);
    }

    // Number and buyer, and the due line below them.
    const int left = kInset + kSymbolBox + 10;
    // A 10-pixel gap separates the left texts from the amount column; room is clamped at 0 so a
    // narrow row elides to nothing instead of using a negative width.
    const int room = std::max(0, right - rightWidth - 10 - left);
    const QFontMetrics numberMetrics(numberFont());
    const QString number = numberMetrics.elidedText(m_content.number, Qt::ElideRight, room);
    p.setFont(numberFont());
    p.setPen(primary);
    p.drawText(QRect(left, top, room, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, number);
    // The buyer starts 6 pixels after the number as drawn (possibly elided) and shares the same
    // room; a number that fills it leaves the buyer 0 pixels.
    const int buyerLeft = left + numberMetrics.horizontalAdvance(number) + 6;
    const int buyerRoom = std::max(0, left + room - buyerLeft);
    p.setFont(buyerFont());
    p.setPen(style::secondaryText());
    p.drawText(QRect(buyerLeft, top, buyerRoom, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(buyerFont()).elidedText(m_content.buyer, Qt::ElideRight, buyerRoom));

    const int dueTop = top + lineHeight + 2;
    const QFontMetrics dueMetrics(dueFont());
    p.setFont(dueFont());
    p.setPen(m_content.overdue ? style::red() : style::secondaryText());
    // The due text is elided to the room; the due-soon text follows it 4 pixels on and is only
    // clipped by its rectangle, not elided.
    const QString due = dueMetrics.elidedText(m_content.dueText, Qt::ElideRight, room);
    p.drawText(QRect(left, dueTop, room, dueHeight), Qt::AlignLeft | Qt::AlignVCenter, due);
    if (!m_content.dueSoonText.isEmpty()) {
        const int soonLeft = left + dueMetrics.horizontalAdvance(due) + 4;
        p.setPen(style::orange());
        p.drawText(QRect(soonLeft, dueTop, std::max(0, left + room - soonLeft), dueHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, m_content.dueSoonText);
    }
}

} // namespace tolm
