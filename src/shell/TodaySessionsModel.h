#pragma once

#include "model/WorkSession.h"

#include <QAbstractListModel>

namespace tolm {

// Today's sessions for the popover's list, in the order given (newest first). The rows are drawn by a
// delegate from the sessions themselves, so a list of thousands costs nothing until it is looked at.
class TodaySessionsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows these sessions. The same sessions in the same order only repaint (notes and end times may
    // have changed); anything else starts the list afresh.
    void setSessions(QList<SessionPtr> sessions);
    const QList<SessionPtr> &sessions() const { return m_sessions; }
    SessionPtr session(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The project's name (display) and the session's note (tool tip).
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<SessionPtr> m_sessions;
};

} // namespace tolm
