#pragma once

#include "invoicing/list/DocumentBlocks.h"

#include <QWidget>

namespace tolm {

// The band of the document detail with the seller, the buyer and the dates and payment data, three
// columns of equal width divided by thin lines.
class DocumentPartiesWidget : public QWidget {
    Q_OBJECT
public:
    explicit DocumentPartiesWidget(const DocumentBlocks &blocks, QWidget *parent = nullptr);

    // A label and its value side by side in the small caption font (the identifier and date rows).
    static QWidget *labelValueRow(const LabelValue &row, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tolm
