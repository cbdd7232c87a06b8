#pragma once

#include "invoicing/forms/FormAmounts.h"

#include <QWidget>

class QGridLayout;
class QLabel;

namespace tolm {

// The totals under a form's lines, at the trailing edge: base, VAT row(s), a divider and the total.
class DocumentTotalsWidget : public QWidget {
    Q_OBJECT
public:
    explicit DocumentTotalsWidget(QWidget *parent = nullptr);

    void setRows(const QList<TotalsRow> &rows);
    const QList<TotalsRow> &rows() const { return m_rows; }
    // What the widget shows, one "label amount" text per row (for tests and accessibility).
    QStringList shownTexts() const;

private:
    QGridLayout *m_grid;
    QList<TotalsRow> m_rows;
    QList<QLabel *> m_labels;
};

} // namespace tolm
