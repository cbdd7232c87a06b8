/*
 * Paints a group header row from left to right in one pass. The order is: an optional separator
 * band on top, the hover fill, the chevron, the bulk checkbox, the folder with its optional pin,
 * the right-aligned time and earnings column, and finally the elided name followed by the badges.
 * An x cursor advances past each drawn element. paint draws the checkbox into the rectangle that
 * checkboxRect returns, so both share one geometry. The painter's state is saved and restored
 * around the whole paint.
 */
#include "projects/EventHeaderDelegate.h"

#include "ui/AppSourceBadge.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/ShellStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace tolm {

namespace {

// Pixel sizes of the chevron, checkbox and folder icons, the gap between items, and the row's left
// and right insets.
constexpr int kChevron = 10;
constexpr int kCheckbox = 17;
constexpr int kFolder = 15;
constexpr int kSpacing = 6;
constexpr int kLeftInset = 6;
constexpr int kRightInset = 10;

// A 1-point line fading in and out at both ends, in a light blue with a soft glow.
void paintSeparator(QPainter &p, const QRect &area)
{
    const QColor glow = QColor::fromRgbF(0.3f, 0.6f, 1.0f, 0.55f);
    const QColor line = QColor::fromRgbF(0.3f, 0.6f, 1.0f, 0.45f);
    // The vertical centre of the separator area: with kSeparatorHeight at 11, the line sits 5.5
    // pixels below the area's top.
    const qreal y = area.top() + area.height() / 2.0;
    // Inset by 4 pixels at each end, so the fade stays clear of the row edges.
    const qreal left = area.left() + 4, right = area.right() - 4;
    // Each band uses a horizontal gradient that is transparent at both ends and full strength in
    // the middle, which makes everything fade toward the ends.
    const auto gradient = [&](QColor middle) {
        QLinearGradient g(left, 0, right, 0);
        QColor clear = middle;
        clear.setAlphaF(0);
        g.setColorAt(0, clear);
        g.setColorAt(0.5, middle);
        g.setColorAt(1, clear);
        return g;
    };
    p.save();
    p.setPen(Qt::NoPen);
    // The glow: wider bands of falling strength around the line.
    for (int spread = 4; spread >= 1; --spread) {
        QColor band = glow;
        // Alpha grows as the band narrows. Spread 4 gives 0.55 × 0.12 × 1 ≈ 0.066 and spread 1
        // gives 0.55 × 0.12 × 4 ≈ 0.264, and the overlapping bands add up toward the line.
        band.setAlphaF(glow.alphaF() * 0.12f * float(5 - spread));
        p.setBrush(gradient(band));
        // Each band is the 1-pixel line widened by spread on both sides, with a corner radius
        // equal to spread.
        p.drawRoundedRect(QRectF(left, y - 0.5 - spread, right - left, 1 + 2 * spread), spread, spread);
    }
    p.setBrush(gradient(line));
    p.drawRect(QRectF(left, y - 0.5, right - left, 1));
    p.restore();
}

} // namespace

QRect EventHeaderDelegate::checkboxRect(const QRect &row, const GroupHeaderData &header, bool editMode)
{
    // There is no checkbox outside bulk mode or for a group without projects; the empty rect tells
    // paint to skip the checkbox and move on to the folder.
    if (!editMode || !header.hasProjects)
        return {};
    // Measured from the full row, so the separator's height is skipped here just as paint skips
    // it. With a separator, the box top is row.top + 11 + (34 − 17) / 2 = row.top + 19.
    const int top = row.top() + (header.separatorAbove ? kSeparatorHeight : 0);
    // The box sits right after the chevron, 6 + 10 + 6 = 16 pixels from the row's left.
    const int x = row.left() + kLeftInset + kChevron + kSpacing;
    return {x, top + (kHeight - kCheckbox) / 2, kCheckbox, kCheckbox};
}

void EventHeaderDelegate::paint(QPainter &p, const QStyleOptionViewItem &option, const GroupHeaderData &header,
                                const State &state)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pixmaps are rendered at the device's pixel ratio; a painter without a device uses 1.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    QRect row = option.rect;
    if (header.separatorAbove) {
        paintSeparator(p, QRect(row.left(), row.top(), row.width(), kSeparatorHeight));
        // From here on, row covers only the 34-pixel header area below the separator.
        row.setTop(row.top() + kSeparatorHeight);
    }
    if (state.hovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 10));
        p.drawRoundedRect(QRectF(row).adjusted(2, 1, -2, -1), 6, 6);
    }
    const int mid = row.top() + row.height() / 2;
    int x = row.left() + kLeftInset;

    p.drawPixmap(x, mid - kChevron / 2,
                 projectSymbolPixmap(state.expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                                     style::tertiaryText(), kChevron, dpr));
    x += kChevron + kSpacing;

    // Passes the original option.rect, because checkboxRect skips the separator itself.
    if (const QRect box = checkboxRect(option.rect, header, state.editMode); !box.isEmpty()) {
        const QString symbol = state.picked == BulkSelection::State::All    ? QStringLiteral("checkmark.circle.fill")
                               : state.picked == BulkSelection::State::Some ? QStringLiteral("minus.circle.fill")
                                                                            : QStringLiteral("circle");
        // Any pick, full or partial, tints the mark blue; no pick leaves it in the secondary text
        // colour.
        const QColor tint = state.picked == BulkSelection::State::None ? style::secondaryText() : style::blue();
        p.drawPixmap(box.topLeft(), projectSymbolPixmap(symbol, tint, kCheckbox, dpr));
        x += kCheckbox + kSpacing;
    }

    // A group without a colour uses the secondary text colour for both the folder and the pin.
    const QColor folderColour = header.color.value_or(style::secondaryText());
    const int folderTop = mid - kFolder / 2;
    p.drawPixmap(x, folderTop, projectSymbolPixmap(QStringLiteral("folder.fill"), folderColour, kFolder, dpr));
    if (header.pinned) {
        // A small pin on a white disc over the folder's top-trailing corner.
        const QPointF centre(x + kFolder - 1, folderTop + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 5, 5);
        const int pin = 8;
        p.drawPixmap(QPointF(centre.x() - pin / 2.0, centre.y() - pin / 2.0),
                     projectSymbolPixmap(QStringLiteral("pin.fill"), folderColour, pin, dpr));
    }
    x += kFolder + kSpacing;

    // The right column: the time, and the earnings below it.
    const QFont totalFont = style::monospacedDigits(style::Text::Caption);
    const QFont moneyFont = style::font(style::Text::Caption2);
    const int totalWidth = QFontMetrics(totalFont).horizontalAdvance(header.total);
    const int moneyWidth = header.money ? QFontMetrics(moneyFont).horizontalAdvance(*header.money) : 0;
    const int right = row.right() - kRightInset;
    // The right column is as wide as its wider line, and both lines align to its right edge.
    const int columnWidth = std::max(totalWidth, moneyWidth);
    p.setPen(style::secondaryText());
    if (header.money) {
        const int lineT = QFontMetrics(totalFont).height(), lineM = QFontMetrics(moneyFont).height();
        // Centres the two stacked lines as one block around the row's middle.
        const int top = mid - (lineT + lineM) / 2;
        p.setFont(totalFont);
        p.drawText(QRect(right - columnWidth, top, columnWidth, lineT), Qt::AlignRight | Qt::AlignVCenter,
                   header.total);
        p.setFont(moneyFont);
        p.drawText(QRect(right - columnWidth, top + lineT, columnWidth, lineM), Qt::AlignRight | Qt::AlignVCenter,
                   *header.money);
    } else {
        p.setFont(totalFont);
        // Without earnings, the time alone is centred over the full header height.
        p.drawText(QRect(right - columnWidth, row.top(), columnWidth, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                   header.total);
    }

    // The name, then the badges; the name gives way when space is short.
    int badgesWidth = 0;
    for (const QString &code : header.badges)
        badgesWidth += AppSourceBadge::badgeSize(code, option.font).width() + 3;
    const QFont nameFont = style::font(style::Text::Body, QFont::Bold);
    p.setFont(nameFont);
    p.setPen(option.palette.color(QPalette::Text));
    // The name gets what remains between x and the right column, less a 12-pixel gap and the
    // badges' total width. The room is clamped at 0 when the badges and the time take all the
    // width.
    const int nameRoom = std::max(0, right - columnWidth - 12 - x - badgesWidth);
    const QString name = QFontMetrics(nameFont).elidedText(header.name, Qt::ElideRight, nameRoom);
    const int nameWidth = QFontMetrics(nameFont).horizontalAdvance(name);
    p.drawText(QRect(x, row.top(), nameWidth + 1, row.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    // The badges start 6 pixels after the name's drawn width, which may be the elided width, not
    // after its full room.
    x += nameWidth + 6;
    for (const QString &code : header.badges) {
        const QSize size = AppSourceBadge::badgeSize(code, option.font);
        // x advances by the value AppSourceBadge::paint returns plus the same 3-pixel gap counted
        // in badgesWidth.
        x += AppSourceBadge::paint(p, QPoint(x, mid - size.height() / 2), code, option.font) + 3;
    }
    p.restore();
}

} // namespace tolm
