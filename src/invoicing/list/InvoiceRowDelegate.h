#pragma once

#include <QStyledItemDelegate>

namespace tolm {

class Clock;

// Draws one row of the document list (a DocumentListModel): the type symbol, the number and the
// payment state (a green check, the red "Po splatnosti" badge, an orange clock); the buyer and the
// gross total in the document's currency; the issue date. The payment state is decided when the row
// is drawn.
class InvoiceRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit InvoiceRowDelegate(const Clock &clock, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const Clock &m_clock;
};

} // namespace tolm
