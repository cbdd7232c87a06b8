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

    // How far the inactive projects are shown while their section opens or closes: 0 folded away, 1 in
    // full (their rows grow and fade in with it).
    void setInactiveReveal(qreal reveal) { m_inactiveReveal = reveal; }
    qreal inactiveReveal() const { return m_inactiveReveal; }

signals:
    void projectToggled(const QUuid &id);
    void groupToggled(const QString &jobName);
    void groupExpandToggled(const QString &jobName);
    void inactiveToggled();

private:
    qreal m_inactiveReveal = 1;
};

} // namespace tolm
