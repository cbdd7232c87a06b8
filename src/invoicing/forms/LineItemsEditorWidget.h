#pragma once

#include <QHash>
#include <QUuid>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace tolm {

class InvoiceLineItemRow;
class LineItemsModel;

// The line editor of both document forms: a column header, one row per line (reordered by dragging
// its handle onto another row), and the buttons that add a section heading or an item.
class LineItemsEditorWidget : public QWidget {
    Q_OBJECT
public:
    explicit LineItemsEditorWidget(LineItemsModel &model, QWidget *parent = nullptr);

    // The rows in their order.
    QList<InvoiceLineItemRow *> rows() const;
    InvoiceLineItemRow *row(const QUuid &id) const { return m_rows.value(id); }
    QPushButton *addHeadingButton() const { return m_addHeading; }
    QPushButton *addItemButton() const { return m_addItem; }

private:
    void rebuild();

    LineItemsModel &m_model;
    QVBoxLayout *m_rowsLayout;
    QHash<QUuid, InvoiceLineItemRow *> m_rows;
    QPushButton *m_addHeading;
    QPushButton *m_addItem;
};

} // namespace tolm
