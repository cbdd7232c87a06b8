#pragma once

#include "reports/FinanceDisplay.h"

#include <QWidget>

namespace tolm {

// One document waiting for payment: its type's symbol, number and buyer, when it is or was due, and
// its gross amount (with its VAT below it); on a faint red ground and in red while overdue.
class UnpaidInvoiceRow : public QWidget {
    Q_OBJECT
public:
    explicit UnpaidInvoiceRow(QWidget *parent = nullptr);

    void setContent(const UnpaidRowContent &content);
    const UnpaidRowContent &content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {240, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UnpaidRowContent m_content;
};

} // namespace tolm
