#pragma once

#include <QStyledItemDelegate>
#include <QUuid>

namespace tolm {

class SelectionListModel;

// Paints the rows of the reports' selection list (SelectionListModel) and turns clicks into the
// user's actions: a project row toggles its project, a job's mark its projects, a job's name folds it,
// the inactive row opens or closes its section.
class ReportSelectionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ReportSelectionDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void projectToggled(const QUuid &id);
    void groupToggled(const QString &jobName);
    void groupExpandToggled(const QString &jobName);
    void inactiveToggled();
};

} // namespace tolm
