#pragma once

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QWidget>

namespace tolm {

// The 62-point ring of the budget and rate cards: a faint base circle, optionally a dashed circle or a
// progress arc from the top clockwise, and one or two centred lines of text.
class BudgetRingWidget : public QWidget {
    Q_OBJECT
public:
    explicit BudgetRingWidget(QWidget *parent = nullptr);

    struct Look {
        QColor base;
        double progress = -1; // <0: no arc
        QColor arc;
        bool dashed = false;
        QString title; // first centred line (bold)
        QColor titleColor;
        int titlePixelSize = 13;
        QString subtitle; // second centred line (small)
        QIcon icon;       // drawn in the centre in place of the text
        int iconSize = 18;
    };
    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    QSize sizeHint() const override { return {62, 62}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};

} // namespace tolm
