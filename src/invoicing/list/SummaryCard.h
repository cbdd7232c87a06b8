#pragma once

#include "invoicing/list/DocumentSummary.h"

#include <QColor>
#include <QWidget>

class QLabel;

namespace tolm {

class SymbolWidget;

// One summary card under the document list: symbol and title, the document count on the left and
// the gross figure (with the net figure under it when it differs) on the right, on a light fill of
// the card's colour.
class SummaryCard : public QWidget {
    Q_OBJECT
public:
    SummaryCard(const QString &title, const QString &symbol, const QColor &colour, QWidget *parent = nullptr);

    void setFigures(const SummaryFigures &figures, CurrencySymbolPosition position);

    QLabel *titleLabel() const { return m_title; }
    QLabel *countLabel() const { return m_count; }
    QLabel *grossLabel() const { return m_gross; }
    QLabel *netLabel() const { return m_net; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    QLabel *m_title;
    QLabel *m_count;
    QLabel *m_gross;
    QLabel *m_net;
};

} // namespace tolm
