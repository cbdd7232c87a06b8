/*
 * Holds the rows of the reports' selection list for a list view and gives each row's title as its
 * text. For each new list it chooses between repainting the rows in place and resetting the whole
 * model.
 */
#include "reports/SelectionListModel.h"

namespace tolm {

namespace {

bool sameShape(const QList<SelectionRow> &a, const QList<SelectionRow> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Two lists have the same shape when kind, project id and job name agree at every index.
        // Titles, figures, marks and fold state may still differ.
        if (a[i].kind != b[i].kind || a[i].projectId != b[i].projectId || a[i].jobName != b[i].jobName)
            return false;
    }
    return true;
}

} // namespace

void SelectionListModel::setRows(const QList<SelectionRow> &rows)
{
    if (rows == m_rows)
        return;
    if (sameShape(rows, m_rows)) {
        m_rows = rows;
        // This line is reached only with at least one row, because two empty lists already
        // compared equal above.
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int SelectionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SelectionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_rows[index.row()].title;
    return {};
}

} // namespace tolm
