#pragma once

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QWidget>

class QVariantAnimation;

namespace tolm {

// The 62-point ring of the budget and rate cards: a faint base circle, optionally a dashed circle or a
// progress arc from the top clockwise (a change of progress sweeps over 0.6 s), and one or two centred
// lines of text.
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
    // The progress the arc is drawn with now; on its way to look().progress while it sweeps.
    double drawnProgress() const { return m_drawn; }
    QSize sizeHint() const override { return {62, 62}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    double m_drawn = -1;
    QVariantAnimation *m_sweep;
};

} // namespace tolm
