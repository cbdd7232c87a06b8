#pragma once

#include "reports/SelectionRows.h"

#include <QAbstractListModel>

namespace tolm {

// The rows of the reports' selection list for a list view. New rows of the same kinds and projects
// in the same places only repaint the list (so it keeps its scroll position and hover); any other
// change of the rows resets it.
class SelectionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(const QList<SelectionRow> &rows);
    const QList<SelectionRow> &rows() const { return m_rows; }
    const SelectionRow &row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex &parent = {}) const override;
    // The row's title as its display text and accessible name.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<SelectionRow> m_rows;
};

} // namespace tolm
