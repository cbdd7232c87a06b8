/*
 * Shows the totals as a right-aligned grid of label and amount pairs. setRows rebuilds the grid
 * from scratch whenever the rows differ. m_labels keeps the label and amount widgets in pairs and
 * leaves out dividers, and shownTexts reads it two at a time.
 */
#include "invoicing/forms/DocumentTotalsWidget.h"

#include "ui/FormPartsWidget.h"
#include "ui/LabelWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace tolm {

DocumentTotalsWidget::DocumentTotalsWidget(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The leading stretch pushes the grid to the trailing edge.
    row->addStretch(1);
    auto *holder = new QWidget(this);
    m_grid = new QGridLayout(holder);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(4);
    row->addWidget(holder);
}

void DocumentTotalsWidget::setRows(const QList<TotalsRow> &rows)
{
    // Equal rows skip the rebuild, so repeated refreshes do not destroy and recreate every label.
    if (rows == m_rows)
        return;
    m_rows = rows;
    // takeAt does not delete the widget it releases, so both the widget and the layout item are
    // deleted here until the grid is empty.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_labels.clear();
    QWidget *holder = m_grid->parentWidget();
    int line = 0;
    for (const TotalsRow &each : rows) {
        const bool total = each.kind == TotalsRow::Kind::total;
        // A total row takes an extra grid line for the divider above it. That is why the grid line
        // counter runs ahead of the row index.
        if (total)
            m_grid->addWidget(formDivider(holder), line++, 0, 1, 2);
        const QColor colour = total ? QColor(0x1D, 0x1D, 0x1F) : style::secondaryText();
        QLabel *label = makeLabel(
            each.label, style::font(style::Text::Subheadline, total ? QFont::Bold : QFont::Normal), colour, holder);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel *amount = makeLabel(each.amount,
                                   total ? style::monospacedDigits(style::Text::Headline, QFont::Bold)
                                         : style::monospacedDigits(style::Text::Subheadline),
                                   colour, holder);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setMinimumWidth(90);
        m_grid->addWidget(label, line, 0);
        m_grid->addWidget(amount, line, 1);
        // Entries 2i and 2i+1 are the label and amount of row i.
        m_labels << label << amount;
        ++line;
    }
}

QStringList DocumentTotalsWidget::shownTexts() const
{
    QStringList texts;
    // The `i + 1 < size` test stops before a lone trailing entry.
    for (qsizetype i = 0; i + 1 < m_labels.size(); i += 2)
        texts << m_labels.at(i)->text() + u' ' + m_labels.at(i + 1)->text();
    return texts;
}

} // namespace tolm
