#pragma once

#include <QStyledItemDelegate>

namespace tolm {

// Draws one of today's sessions in the popover's list: project dot and name with its source badges,
// the time span under them, and the duration at the right; a light highlight under the mouse.
class SessionRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kNameWidth = 180;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace tolm
