#pragma once

#include <QUuid>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace tolm {

class LineItemsModel;
class NumberFieldWidget;

// One line of the line editor: a drag handle, a delete button, and either a section heading's text
// or an item's description, quantity, unit, net price, VAT rate, gross price and total. Every edit
// goes straight to the model; the row shows the model's values again when they change.
class InvoiceLineItemRow : public QWidget {
    Q_OBJECT
public:
    InvoiceLineItemRow(LineItemsModel &model, const QUuid &id, bool isHeader, QWidget *parent = nullptr);

    // Widths of the item cells, which the editor's column titles share.
    static constexpr int kQuantityWidth = 46;
    static constexpr int kUnitWidth = 52;
    static constexpr int kUnitPriceWidth = 84;
    static constexpr int kVatWidth = 52;
    static constexpr int kGrossWidth = 78;
    static constexpr int kTotalWidth = 80;

    const QUuid &id() const { return m_id; }
    bool isHeader() const { return m_isHeader; }
    // Shows the line's current values (fields being typed in keep their text).
    void refresh();

    QLabel *dragHandle() const { return m_handle; }
    QToolButton *deleteButton() const { return m_delete; }
    QLineEdit *descriptionField() const { return m_description; }
    NumberFieldWidget *quantityField() const { return m_quantity; }
    QLineEdit *unitField() const { return m_unit; }
    NumberFieldWidget *unitPriceField() const { return m_unitPrice; }
    NumberFieldWidget *vatField() const { return m_vat; }
    NumberFieldWidget *grossField() const { return m_gross; }
    QLabel *totalLabel() const { return m_total; }

    // Starts dragging this row (what a press and move on the handle does); returns when the drag
    // ends, dropped or cancelled.
    void startDrag();
    // Drop highlight while another row is dragged over this one.
    bool isDropTarget() const { return m_dropTarget; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setDropTarget(bool on);

    LineItemsModel &m_model;
    QUuid m_id;
    bool m_isHeader;
    bool m_dropTarget = false;
    QPoint m_pressAt;
    QLabel *m_handle = nullptr;
    QToolButton *m_delete = nullptr;
    QLineEdit *m_description = nullptr;
    NumberFieldWidget *m_quantity = nullptr;
    QLineEdit *m_unit = nullptr;
    NumberFieldWidget *m_unitPrice = nullptr;
    NumberFieldWidget *m_vat = nullptr;
    NumberFieldWidget *m_gross = nullptr;
    QLabel *m_total = nullptr;
};

} // namespace tolm
