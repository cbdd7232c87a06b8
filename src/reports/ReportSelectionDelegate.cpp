/*
 * Draws each row of the selection list with the painter for its kind (job header, project,
 * inactive toggle) and turns a left-button release on a row into one of the delegate's signals.
 * Rows are read from the SelectionListModel behind the index; with any other model there is no
 * row, so nothing is painted, the size is empty and the click is not consumed. m_inactiveReveal
 * scales the height of dimmed project rows in sizeHint and their opacity in paint.
 */
#include "reports/ReportSelectionDelegate.h"

#include "reports/ReportGroupHeaderRow.h"
#include "reports/ReportProjectRow.h"
#include "reports/SelectionListModel.h"

#include <QMouseEvent>
#include <QPainter>

namespace tolm {

namespace {

const SelectionRow *rowAt(const QModelIndex &index)
{
    const auto *model = qobject_cast<const SelectionListModel *>(index.model());
    // An index past the model's current rows gives no row, so an out-of-range row is never read.
    if (!model || !index.isValid() || index.row() >= model->rowCount())
        return nullptr;
    return &model->row(index.row());
}

qreal pixelRatio(const QStyleOptionViewItem &option)
{
    // With no widget, the pixmaps are made for a ratio of 1.
    return option.widget ? option.widget->devicePixelRatioF() : 1.0;
}

} // namespace

ReportSelectionDelegate::ReportSelectionDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ReportSelectionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const SelectionRow *row = rowAt(index);
    if (!row)
        return;
    const bool hovered = option.state & QStyle::State_MouseOver;
    switch (row->kind) {
    case SelectionRow::Kind::Job:
        ReportGroupHeaderRow::paint(*painter, option.rect, *row, hovered, pixelRatio(option));
        break;
    case SelectionRow::Kind::Project:
        // sizeHint gives a dimmed row only part of its height while the section moves, so the row
        // is drawn at full height and clipped to its rect; e.g. reveal 0.5 of a row 40 pixels high
        // shows its top 20 pixels at half opacity.
        if (row->dimmed && m_inactiveReveal < 1) {
            // Part of the way in: the row's top part, fading in.
            painter->save();
            painter->setClipRect(option.rect);
            painter->setOpacity(m_inactiveReveal);
            const QRect full(option.rect.topLeft(), QSize(option.rect.width(), ReportProjectRow::height()));
            ReportProjectRow::paint(*painter, full, *row, hovered, pixelRatio(option));
            painter->restore();
            break;
        }
        ReportProjectRow::paint(*painter, option.rect, *row, hovered, pixelRatio(option));
        break;
    case SelectionRow::Kind::InactiveToggle:
        ReportInactiveToggleRow::paint(*painter, option.rect, *row, hovered, pixelRatio(option));
        break;
    }
}

QSize ReportSelectionDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const SelectionRow *row = rowAt(index);
    if (!row)
        return {};
    switch (row->kind) {
    case SelectionRow::Kind::Job:
        return {200, ReportGroupHeaderRow::height()};
    case SelectionRow::Kind::Project:
        if (row->dimmed)
            return {200, qRound(ReportProjectRow::height() * m_inactiveReveal)};
        return {200, ReportProjectRow::height()};
    case SelectionRow::Kind::InactiveToggle:
        return {200, ReportInactiveToggleRow::height()};
    }
    return {};
}

bool ReportSelectionDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                          const QModelIndex &index)
{
    // Only the release counts, and only inside the row (checked next), so a press dragged off the
    // row and released elsewhere toggles nothing.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
        return false;
    const SelectionRow *row = rowAt(index);
    if (!row)
        return false;
    const QPoint at = mouse->position().toPoint();
    // Copies: the action may replace the rows.
    switch (row->kind) {
    case SelectionRow::Kind::Project: {
        const QUuid id = row->projectId;
        emit projectToggled(id);
        return true;
    }
    case SelectionRow::Kind::Job: {
        const QString name = row->jobName;
        // The mark's hit area is grown by 6 pixels on each side, so a click just beside the small
        // mark still counts; a click elsewhere on the header is still consumed.
        if (ReportGroupHeaderRow::markRect(option.rect).adjusted(-6, -6, 6, 6).contains(at))
            emit groupToggled(name);
        else if (ReportGroupHeaderRow::foldRect(option.rect, *row).contains(at))
            emit groupExpandToggled(name);
        return true;
    }
    case SelectionRow::Kind::InactiveToggle:
        emit inactiveToggled();
        return true;
    }
    return false;
}

} // namespace tolm
