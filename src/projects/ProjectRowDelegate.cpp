/*
 * Sizes and paints the three kinds of rows in the project list, reading everything from the
 * model's roles. Group rows go to EventHeaderDelegate, hint rows draw one elided caption, and
 * project rows are laid out here from a ProjectRowData. A project row is drawn left to right:
 * checkbox, status mark, name with marks, subtitle. The right column is measured before the text,
 * because the text's width depends on the room that column leaves. checkboxRect gives the same
 * checkbox geometry that paintProject draws, so clicks can be tested against it.
 */
#include "projects/ProjectRowDelegate.h"

#include "model/KeyText.h"
#include "ui/AppSourceBadge.h"
#include "projects/EventHeaderDelegate.h"
#include "projects/ProjectRowRules.h"
#include "ui/ProjectSymbolWidget.h"
#include "projects/ProjectTreeModel.h"
#include "ui/ShellStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace tolm {

namespace {

// Inset from the row's left edge to the checkbox or, outside edit mode, to the status mark.
constexpr int kLeftInset = 6;
constexpr int kRightInset = 10;
// Side of the square bulk checkbox in pixels. paintProject draws at this size and checkboxRect
// returns a square of it.
constexpr int kCheckbox = 17;

using Kind = ProjectTreeModel::Kind;

Kind kindOf(const QModelIndex &index) { return Kind(index.data(ProjectTreeModel::KindRole).toInt()); }

// A text in a capsule: `padX` and `padY` around it.
QSize capsuleSize(const QFont &font, const QString &text, int padX, int padY, int extra = 0)
{
    const QFontMetrics fm(font);
    // `extra` widens only. The paid label, with padX 7 and extra 12, is its text width plus 26.
    return {fm.horizontalAdvance(text) + 2 * padX + extra, fm.height() + 2 * padY};
}

void paintRowBackground(QPainter &p, const QStyleOptionViewItem &option)
{
    // A 2 px inset at the sides and 1 px at the top and bottom keeps the rounded highlights of
    // neighbouring rows apart.
    const QRectF area = QRectF(option.rect).adjusted(2, 1, -2, -1);
    p.setPen(Qt::NoPen);
    if (option.state & QStyle::State_Selected) {
        QColor fill = style::blue();
        // The selection fill is fainter (10% instead of 16% alpha) while the view's window is not
        // active.
        fill.setAlphaF((option.state & QStyle::State_Active) ? 0.16f : 0.10f);
        p.setBrush(fill);
        p.drawRoundedRect(area, 6, 6);
    } else if (option.state & QStyle::State_MouseOver) {
        // Hover draws a faint black wash, and only when the row is not selected.
        p.setBrush(QColor(0, 0, 0, 10));
        p.drawRoundedRect(area, 6, 6);
    }
}

} // namespace

QRect ProjectRowDelegate::checkboxRect(const QRect &row, const QModelIndex &index)
{
    // Outside edit mode no row has a checkbox, so the empty rect means there is no hit area.
    if (!index.data(ProjectTreeModel::EditModeRole).toBool())
        return {};
    if (kindOf(index) == Kind::Group)
        return EventHeaderDelegate::checkboxRect(
            row, index.data(ProjectTreeModel::HeaderDataRole).value<GroupHeaderData>(), true);
    if (kindOf(index) != Kind::Project)
        return {};
    // The box is centred vertically. In a 42 px project row with the 17 px box, the top is
    // row.top() + 12 (25 / 2 in integer division).
    return {row.left() + kLeftInset, row.top() + (row.height() - kCheckbox) / 2, kCheckbox, kCheckbox};
}

QSize ProjectRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    switch (kindOf(index)) {
    case Kind::Group:
        // A group header's height depends on whether it has a separator above it, which every row
        // after the first has.
        return {option.rect.width(), EventHeaderDelegate::height(index.row() > 0)};
    case Kind::Hint:
        return {option.rect.width(), kHintHeight};
    case Kind::Project:
        break;
    }
    // Project rows get the fixed project height.
    return {option.rect.width(), kProjectHeight};
}

void ProjectRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    // initStyleOption fills opt with the index's text, font and palette. The untouched option is
    // still read for the state flags below.
    initStyleOption(&opt, index);
    switch (kindOf(index)) {
    case Kind::Group: {
        EventHeaderDelegate::State state;
        state.expanded = option.state & QStyle::State_Open;
        state.editMode = index.data(ProjectTreeModel::EditModeRole).toBool();
        state.picked = BulkSelection::State(index.data(ProjectTreeModel::BulkStateRole).toInt());
        state.hovered = option.state & QStyle::State_MouseOver;
        EventHeaderDelegate::paint(*painter, opt,
                                   index.data(ProjectTreeModel::HeaderDataRole).value<GroupHeaderData>(), state);
        return;
    }
    case Kind::Hint:
        painter->save();
        painter->setFont(style::font(style::Text::Caption));
        painter->setPen(style::secondaryText());
        // The hint text is inset 10 px from the left and elided to the row width minus 20 px.
        painter->drawText(opt.rect.adjusted(kLeftInset + 4, 0, -kRightInset, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(painter->font())
                              .elidedText(index.data().toString(), Qt::ElideRight, opt.rect.width() - 20));
        painter->restore();
        return;
    case Kind::Project:
        // For project rows BulkStateRole holds a bool (in the bulk selection or not). For groups
        // it holds an int state, hence toBool here and the State cast above.
        paintProject(*painter, opt, index.data(ProjectTreeModel::RowDataRole).value<ProjectRowData>(),
                     index.data(ProjectTreeModel::EditModeRole).toBool(),
                     index.data(ProjectTreeModel::BulkStateRole).toBool());
        return;
    }
}

void ProjectRowDelegate::paintProject(QPainter &p, const QStyleOptionViewItem &option, const ProjectRowData &row,
                                      bool editMode, bool picked) const
{
    // save and restore bracket every pen, brush, font and render-hint change, so the painter goes
    // back to the view unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintRowBackground(p, option);
    // The device pixel ratio renders the symbol pixmaps at the screen's density. A painter without
    // a device uses 1.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QRect rect = option.rect;
    const int mid = rect.top() + rect.height() / 2;
    int x = rect.left() + kLeftInset;

    if (editMode) {
        p.drawPixmap(x, mid - kCheckbox / 2,
                     projectSymbolPixmap(picked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
                                         picked ? style::blue() : style::secondaryText(), kCheckbox, dpr));
        // The checkbox and an 8 px gap push every later element to the right.
        x += kCheckbox + 8;
    }

    // The status mark, in a column 12 wide.
    if (row.live) {
        p.drawPixmap(x, mid - 6, projectSymbolPixmap(QStringLiteral("record.circle.fill"), style::orange(), 12, dpr));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(row.dot);
        // The 8 px dot sits centred in the 12 px status column: 2 px in from the left, 4 px above
        // and below mid.
        p.drawEllipse(QRectF(x + 2, mid - 4, 8, 8));
    }
    // The 12 px status column and a 10 px gap come before the name, whether the record mark or the
    // dot was drawn.
    x += 12 + 10;

    // The right column: the paid label above the time.
    const QFont timeFont = style::monospacedDigits(style::Text::Caption);
    const QFontMetrics timeMetrics(timeFont);
    const int right = rect.right() - kRightInset;
    const QFont paidFont = style::font(style::Text::Caption2, QFont::DemiBold);
    const QString paidText = tr("uhradené");
    // The paid capsule is its text plus 14 px of padding plus 12 px extra, which makes room for
    // the 8 px checkmark drawn 6 px in from its left edge.
    const QSize paid = capsuleSize(paidFont, paidText, 7, 2, 12);
    const int timeWidth = timeMetrics.horizontalAdvance(row.duration);
    // A paid row's right column is the wider of the label and the time. The name's room shrinks by
    // that width.
    const int columnWidth = row.paid ? std::max(paid.width(), timeWidth) : timeWidth;
    p.setPen(style::secondaryText());
    p.setFont(timeFont);
    if (row.paid) {
        // The capsule, a 3 px gap and the time line are stacked and centred as one block on the
        // row's middle.
        const int top = mid - (paid.height() + 3 + timeMetrics.height()) / 2;
        const QRectF capsule(right - paid.width(), top, paid.width(), paid.height());
        p.setPen(Qt::NoPen);
        p.setBrush(style::green());
        p.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        p.drawPixmap(QPointF(capsule.left() + 6, capsule.center().y() - 4),
                     projectSymbolPixmap(QStringLiteral("checkmark"), Qt::white, 8, dpr));
        p.setPen(Qt::white);
        p.setFont(paidFont);
        // The label's area skips 15 px on the left, past the checkmark, and 6 px on the right, and
        // the label is centred in what remains.
        p.drawText(capsule.adjusted(15, 0, -6, 0), Qt::AlignCenter, paidText);
        p.setPen(style::secondaryText());
        p.setFont(timeFont);
        p.drawText(QRect(right - timeWidth, top + paid.height() + 3, timeWidth, timeMetrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, row.duration);
    } else {
        // An unpaid row centres the time alone across the full row height.
        p.drawText(QRect(right - timeWidth, rect.top(), timeWidth, rect.height()), Qt::AlignRight | Qt::AlignVCenter,
                   row.duration);
    }

    // The name line and the subtitle, as room allows.
    const QFont nameFont = style::font(style::Text::Subheadline, QFont::Medium);
    const QFont subtitleFont = style::font(style::Text::Caption);
    const QFontMetrics nameMetrics(nameFont), subtitleMetrics(subtitleFont);
    // The name and the subtitle stop 10 px short of the right column.
    const int textRight = right - columnWidth - 10;
    // The name, a 2 px gap and the subtitle are centred as one block. nameMid, the middle of the
    // name line, is where the marks are aligned.
    const int lineTop = mid - (nameMetrics.height() + 2 + subtitleMetrics.height()) / 2;
    const int nameMid = lineTop + nameMetrics.height() / 2;

    const QFont liveFont = [] {
        QFont f = style::font(style::Text::Caption2, QFont::Bold);
        f.setPixelSize(9);
        return f;
    }();
    const QString liveText = keyText(QT_TRANSLATE_NOOP("keys", "LIVE"));
    const QSize live = capsuleSize(liveFont, liveText, 5, 2);
    int marksWidth = 0;
    // marksWidth reserves room for the marks drawn after the name, using the same sizes that the
    // drawing code below adds to mx: each badge plus 4, LIVE plus 4, and 14 each for the hidden
    // and ignored icons. The name is elided by exactly this much.
    for (const QString &code : {row.appBadge, row.webBadge}) {
        if (!code.isEmpty())
            marksWidth += AppSourceBadge::badgeSize(code, option.font).width() + 4;
    }
    marksWidth += row.live ? live.width() + 4 : 0;
    marksWidth += (row.hidden ? 14 : 0) + (row.ignored ? 14 : 0);

    const QString name =
        nameMetrics.elidedText(row.name, Qt::ElideRight, std::max(24, textRight - x - marksWidth - 4));
    p.setFont(nameFont);
    p.setPen(option.palette.color(QPalette::Text));
    const int nameWidth = nameMetrics.horizontalAdvance(name);
    // The name's rect is its measured width plus 1, so the marks start right after the visible
    // text rather than at the end of the available room.
    p.drawText(QRect(x, lineTop, nameWidth + 1, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    int mx = x + nameWidth + 5;
    for (const QString &code : {row.appBadge, row.webBadge}) {
        if (code.isEmpty())
            continue;
        const QSize size = AppSourceBadge::badgeSize(code, option.font);
        // AppSourceBadge::paint returns the width it drew. That width, plus the 4 px gap counted
        // in marksWidth, advances mx.
        mx += AppSourceBadge::paint(p, QPoint(mx, nameMid - size.height() / 2), code, option.font) + 4;
    }
    if (row.live) {
        const QRectF capsule(mx, nameMid - live.height() / 2.0, live.width(), live.height());
        QColor wash = style::orange();
        wash.setAlphaF(0.15f);
        p.setPen(Qt::NoPen);
        p.setBrush(wash);
        p.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        p.setPen(style::orange());
        p.setFont(liveFont);
        p.drawText(capsule, Qt::AlignCenter, liveText);
        mx += live.width() + 4;
    }
    if (row.hidden) {
        p.drawPixmap(mx, nameMid - 5, projectSymbolPixmap(QStringLiteral("eye.slash"), style::secondaryText(), 11, dpr));
        mx += 14;
    }
    // The ignored mark is the last one drawn, so mx is not advanced after it.
    if (row.ignored)
        p.drawPixmap(mx, nameMid - 5, projectSymbolPixmap(QStringLiteral("nosign"), style::red(), 11, dpr));

    p.setFont(subtitleFont);
    p.setPen(style::secondaryText());
    // The subtitle's width is clamped at 0 in a narrow row, so neither the rect nor the elide
    // width goes negative.
    p.drawText(QRect(x, lineTop + nameMetrics.height() + 2, std::max(0, textRight - x), subtitleMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               subtitleMetrics.elidedText(row.subtitle, Qt::ElideRight, std::max(0, textRight - x)));
    p.restore();
}

} // namespace tolm
