/*
 * Paints each document-list row as three lines inside a fixed inset: the type symbol, number and
 * payment state; then the buyer and amount; then the issue date. The texts come ready from
 * DocumentListModel::rowTexts, but the payment state is asked of the model with the clock's
 * current time on every paint. sizeHint and paint size the first line the same way, from the
 * taller of the number font and the overdue badge, so the painted lines fit the reported row
 * height.
 */
#include "invoicing/list/InvoiceRowDelegate.h"

#include "invoicing/list/DocumentListModel.h"
#include "invoicing/list/DocumentStatusBadge.h"
#include "platform/Clock.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace tolm {

namespace {

// These pixel gaps are shared by sizeHint and paint so that the two agree.
constexpr int kHorizontalInset = 12;
constexpr int kVerticalInset = 9;
constexpr int kLineSpacing = 4;
constexpr int kSymbolSize = 13;

// Built afresh in each sizeHint and paint. The amount uses monospaced digits so every digit takes
// the same width.
struct RowFonts {
    QFont number = style::font(style::Text::Headline);
    QFont caption = style::font(style::Text::Caption);
    QFont amount = style::monospacedDigits(style::Text::Caption);
    QFont date = style::font(style::Text::Caption2);
};

int lineHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}

} // namespace

InvoiceRowDelegate::InvoiceRowDelegate(const Clock &clock, QObject *parent) : QStyledItemDelegate(parent), m_clock(clock)
{
    initDocumentsResources();
}

QSize InvoiceRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const RowFonts fonts;
    // The overdue badge is measured whatever the row's state, so every row gets the same height,
    // which the list's uniform item sizes rely on.
    const int badge = DocumentStatusBadge::badgeSize(DocumentStatusBadge::stateLook(DocumentPaymentState::overdue),
                                                     fonts.caption)
                          .height();
    // For example, with heights of 17 for the number, 20 for the badge, 13 for the caption and 12
    // for the date: 18 + 20 + 4 + 13 + 4 + 12 = 71 pixels.
    const int height = 2 * kVerticalInset + std::max(lineHeight(fonts.number), badge) + kLineSpacing +
                       lineHeight(fonts.caption) + kLineSpacing + lineHeight(fonts.date);
    return {option.rect.width(), height};
}

void InvoiceRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const DocumentListModel *>(index.model());
    // An index from another model, or a row past the end, is left unpainted rather than read out
    // of range.
    if (!model || index.row() >= model->rowCount())
        return;
    const DocumentRowTexts &row = model->rowTexts(index.row());
    const RowFonts fonts;
    const qreal ratio = painter->device()->devicePixelRatioF();

    // Paired with restore at the end, so the font, pen and render hint changes don't carry over to
    // the view's painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF background = QRectF(option.rect).adjusted(6, 1, -6, -1);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // Selection wins over hover. A selected row gets blue at 16% opacity and a hovered one grey at
    // 8%, both drawn as a rounded rectangle 6 px in from the sides.
    if (selected || option.state.testFlag(QStyle::State_MouseOver)) {
        QColor fill = selected ? style::blue() : style::gray();
        fill.setAlphaF(selected ? 0.16 : 0.08);
        QPainterPath path;
        path.addRoundedRect(background, 7, 7);
        painter->fillPath(path, fill);
    }

    const QRect content = option.rect.adjusted(kHorizontalInset, kVerticalInset, -kHorizontalInset, -kVerticalInset);
    const QColor primary = option.palette.color(QPalette::Text);

    // First line: type symbol, number, payment state.
    const DocumentPaymentState state = model->paymentState(index.row(), m_clock.now());
    const DocumentStatusBadge::Look overdue = DocumentStatusBadge::stateLook(DocumentPaymentState::overdue);
    const int firstHeight =
        std::max(lineHeight(fonts.number), DocumentStatusBadge::badgeSize(overdue, fonts.caption).height());
    const int firstCentre = content.top() + firstHeight / 2;
    // 13 / 2.0 gives 6.5 rather than 6, so the 13 px symbol is centred exactly on the line's
    // middle.
    painter->drawPixmap(QPointF(content.left(), firstCentre - kSymbolSize / 2.0),
                        symbolPixmap(documentTypeSymbol(row.type), style::secondaryText(), kSymbolSize, ratio));
    int stateWidth = kSymbolSize;
    if (state == DocumentPaymentState::overdue)
        stateWidth = DocumentStatusBadge::badgeSize(overdue, fonts.caption).width();
    // QRect::right() is one less than left plus width, so the + 1 makes the state end on the
    // content's last pixel column. For example, a 13 px symbol with right() = 300 starts at 288
    // and covers 288 to 300.
    const int stateLeft = content.right() - stateWidth + 1;
    if (state == DocumentPaymentState::overdue) {
        DocumentStatusBadge::paint(*painter,
                                   QPoint(stateLeft, firstCentre - DocumentStatusBadge::badgeSize(overdue, fonts.caption)
                                                                           .height() / 2),
                                   overdue, fonts.caption);
    } else {
        // The symbol and colour of the detail's pill (a quote's clock is not an unpaid one).
        const DocumentStatusBadge::Look look = DocumentStatusBadge::stateLook(state);
        painter->drawPixmap(QPointF(stateLeft, firstCentre - kSymbolSize / 2.0),
                            symbolPixmap(look.symbol, look.colour, kSymbolSize, ratio));
    }
    const int numberLeft = content.left() + kSymbolSize + 6;
    // The number takes the space between the symbol (plus a 6 px gap) and the state (minus an 8 px
    // gap). Its width is never negative, and it is elided at the right when too long.
    const QRect numberRect(numberLeft, content.top(), std::max(0, stateLeft - 8 - numberLeft), firstHeight);
    painter->setFont(fonts.number);
    painter->setPen(primary);
    painter->drawText(numberRect, Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetrics(fonts.number).elidedText(row.number, Qt::ElideRight, numberRect.width()));

    // Second line: buyer and amount.
    const int secondTop = content.top() + firstHeight + kLineSpacing;
    const int secondHeight = lineHeight(fonts.caption);
    // The amount is measured first and never elided. The buyer gets the remaining width minus a 10
    // px gap.
    const int amountWidth = QFontMetrics(fonts.amount).horizontalAdvance(row.amount);
    painter->setFont(fonts.amount);
    painter->drawText(QRect(content.right() - amountWidth + 1, secondTop, amountWidth, secondHeight),
                      Qt::AlignVCenter | Qt::AlignRight, row.amount);
    const QRect buyerRect(content.left(), secondTop, std::max(0, content.width() - amountWidth - 10), secondHeight);
    painter->setFont(fonts.caption);
    painter->setPen(style::secondaryText());
    painter->drawText(buyerRect, Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetrics(fonts.caption).elidedText(row.buyer, Qt::ElideRight, buyerRect.width()));

    // Third line: issue date.
    const int thirdTop = secondTop + secondHeight + kLineSpacing;
    painter->setFont(fonts.date);
    painter->setPen(style::tertiaryText());
    painter->drawText(QRect(content.left(), thirdTop, content.width(), lineHeight(fonts.date)),
                      Qt::AlignVCenter | Qt::AlignLeft, row.issueDate);
    painter->restore();
}

} // namespace tolm
