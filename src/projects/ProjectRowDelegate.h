#pragma once

#include <QStyledItemDelegate>

namespace tolm {

struct ProjectRowData;

// Paints the rows of the project list's item views (ProjectTreeModel): group headers
// (EventHeaderDelegate), project rows and the hint row of a group without projects.
//
// A project row: the bulk checkbox in bulk mode; the status mark (the orange record mark while the
// project is tracked, else a dot in the group's or the project's colour); the name with the source
// badges, "LIVE" while tracked, the crossed eye when hidden and the no-entry sign when ignored; the
// subtitle below; on the right the green "uhradené" label when paid above the project's time.
class ProjectRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kProjectHeight = 42;
    static constexpr int kHintHeight = 28;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the bulk checkbox of a row lies; empty outside bulk mode and for hint rows.
    static QRect checkboxRect(const QRect &row, const QModelIndex &index);

private:
    void paintProject(QPainter &painter, const QStyleOptionViewItem &option, const ProjectRowData &row, bool editMode,
                      bool picked) const;
};

} // namespace tolm
