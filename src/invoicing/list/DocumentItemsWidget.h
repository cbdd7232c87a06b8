#pragma once

#include "invoicing/list/DocumentBlocks.h"

#include <QWidget>

class QLabel;

namespace tolm {

// The item table of the document detail: the column captions, one row per line (a section heading
// on a light band), and the totals block at the trailing side with the VAT breakdown, the total and,
// for a tax document settled by a deposit, the amount due of 0 in green.
class DocumentItemsWidget : public QWidget {
    Q_OBJECT
public:
    explicit DocumentItemsWidget(const DocumentBlocks &blocks, QWidget *parent = nullptr);

    // The column captions in order ("Popis", "Mn.", "Jed.", "Cena bez DPH", "DPH %", "Cena s DPH",
    // "Spolu s DPH").
    static QStringList columnCaptions();
    // The texts of the totals block, top to bottom (labels and values), for tests.
    QStringList totalsTexts() const;

private:
    QList<QLabel *> m_totals;
};

} // namespace tolm
