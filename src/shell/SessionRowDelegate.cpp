/*
 * Paints the same layout as SessionRow straight onto a list view's painter, taking the session
 * from TodaySessionsModel by row. sizeHint stacks the name and time lines between 5 px margins,
 * with 1 px between the lines and 1 px at the bottom. paint leaves that bottom pixel uncovered, so
 * the hover highlights of neighbouring rows never touch. paint lays out from the right first: the
 * duration's width sets where the badges must stop and how wide the time line may run.
 */
#include "shell/SessionRowDelegate.h"

#include "ui/AppSourceBadge.h"
#include "ui/ShellStyle.h"
#include "shell/TodaySessions.h"
#include "shell/TodaySessionsModel.h"

#include <QApplication>
#include <QPainter>

namespace tolm {

namespace {
constexpr int kSideMargin = 16; // the list's 8 and the row's own 8
constexpr int kVerticalMargin = 5;
constexpr int kDot = 8;
constexpr int kGap = 8;
} // namespace

QSize SessionRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int name = QFontMetrics(style::font(style::Text::Caption)).height();
    const int time = QFontMetrics(style::font(style::Text::Caption2)).height();
    // Example: with a name line of 15 px and a time line of 13 px, the height is 5 + 15 + 1 + 13 +
    // 5 + 1 = 40.
    return {option.rect.width(), kVerticalMargin + name + 1 + time + kVerticalMargin + 1};
}

void SessionRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TodaySessionsModel *>(index.model());
    // Any other model, or a row without a session, draws nothing at all, not even the highlight.
    const SessionPtr session = model ? model->session(index.row()) : nullptr;
    if (!session)
        return;
    const SessionRowText text = sessionRowText(*session);
    // Insets the row by kSideMargin - 8 = 8 px on each side and drops the bottom pixel that
    // sizeHint reserved.
    const QRect row = option.rect.adjusted(kSideMargin - 8, 0, -(kSideMargin - 8), -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_MouseOver) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 12));
        painter->drawRoundedRect(QRectF(row), 6, 6);
    }

    // A further 8 px sideways and 5 px vertically, matching the widget row's margins.
    const QRect content = row.adjusted(8, kVerticalMargin, -8, -kVerticalMargin);
    const QFont nameFont = style::font(style::Text::Caption);
    const QFont timeFont = style::font(style::Text::Caption2);
    const QFont durationFont = style::monospacedDigits(style::Text::Caption);
    const QColor textColour = option.palette.color(QPalette::WindowText);

    // The duration at the right, centred on the row.
    const QFontMetrics durationMetrics(durationFont);
    const int durationWidth = durationMetrics.horizontalAdvance(text.duration);
    // QRect::right() is left + width - 1, so the + 1 makes the rectangle end on content's last
    // pixel. Example: right 291 and width 40 give 252..291.
    const QRect durationRect(content.right() - durationWidth + 1, content.top(), durationWidth, content.height());
    painter->setFont(durationFont);
    painter->setPen(textColour);
    painter->drawText(durationRect, Qt::AlignRight | Qt::AlignVCenter, text.duration);

    // The dot, centred on the row.
    painter->setPen(Qt::NoPen);
    painter->setBrush(text.dot);
    painter->drawEllipse(QRectF(content.left(), content.center().y() - kDot / 2.0 + 0.5, kDot, kDot));

    // Name and badges on the first line, the time span under them.
    const int left = content.left() + kDot + kGap;
    const QFontMetrics nameMetrics(nameFont);
    // Elided to kNameWidth (180 px), the same cap the widget row uses.
    const QString name = nameMetrics.elidedText(text.projectName, Qt::ElideRight, kNameWidth);
    const QRect nameRect(left, content.top(), nameMetrics.horizontalAdvance(name), nameMetrics.height());
    painter->setFont(nameFont);
    painter->setPen(textColour);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    // right() is the last pixel, so + 1 is the first free column and + 4 the gap before the first
    // badge.
    int x = nameRect.right() + 1 + 4;
    const QFont base = QApplication::font();
    for (const QString &code : text.badges) {
        const QSize size = AppSourceBadge::badgeSize(code, base);
        // A badge that would come within kGap of the duration ends the loop: it and every badge
        // after it are dropped, not shrunk.
        if (x + size.width() > durationRect.left() - kGap)
            break;
        // x moves on by what AppSourceBadge::paint returns plus a 4 px gap.
        x += AppSourceBadge::paint(*painter, QPoint(x, nameRect.center().y() - size.height() / 2 + 1), code, base) + 4;
    }
    const QFontMetrics timeMetrics(timeFont);
    // The time line starts 1 px below the name line, as sizeHint counts it, and runs up to kGap
    // before the duration. It is elided to that width.
    const QRect timeRect(left, nameRect.bottom() + 2, durationRect.left() - kGap - left, timeMetrics.height());
    painter->setFont(timeFont);
    painter->setPen(style::secondaryText());
    painter->drawText(timeRect, Qt::AlignLeft | Qt::AlignVCenter,
                      timeMetrics.elidedText(text.timeText, Qt::ElideRight, timeRect.width()));
    // Balances the save() above, so the view gets its painter back in the state it was in.
    painter->restore();
}

} // namespace tolm
