/*
 * A flat list model over today's sessions. setSessions() either keeps the rows and signals a
 * repaint or resets the model, and data() serves only the project name and the note.
 */
#include "shell/TodaySessionsModel.h"

#include "model/ShownText.h"
#include "shell/TodaySessions.h"

namespace tolm {

void TodaySessionsModel::setSessions(QList<SessionPtr> sessions)
{
    // The lists compare their session pointers. The same sessions in the same order keep their
    // rows and only report every row as changed; for example, 3 sessions emit rows 0 to 2.
    if (sessions == m_sessions) {
        if (!m_sessions.isEmpty())
            emit dataChanged(index(0), index(int(m_sessions.size()) - 1));
        return;
    }
    beginResetModel();
    m_sessions = std::move(sessions);
    endResetModel();
}

SessionPtr TodaySessionsModel::session(int row) const
{
    return row >= 0 && row < m_sessions.size() ? m_sessions.at(row) : nullptr;
}

int TodaySessionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sessions.size());
}

QVariant TodaySessionsModel::data(const QModelIndex &index, int role) const
{
    const SessionPtr s = session(index.row());
    if (!s || index.parent().isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return sessionRowText(*s).projectName;
    case Qt::ToolTipRole:
        // A session without a note has no tooltip.
        return s->notes() ? QVariant(plainToolTip(*s->notes())) : QVariant();
    default:
        return {};
    }
}

} // namespace tolm
