#pragma once

#include <QColor>
#include <QWidget>

namespace tolm {

// One figure of the reports: a symbol in an accent colour and a short caption above the figure, on a
// rounded tinted ground. The card takes the width it is offered; a figure too wide for it is drawn
// smaller (down to 0.65 of its size) and then cut.
class ReportStatCard : public QWidget {
    Q_OBJECT
public:
    ReportStatCard(const QString &symbol, const QColor &accent, QWidget *parent = nullptr);

    void setTexts(const QString &label, const QString &value);
    QString label() const { return m_label; }
    QString value() const { return m_value; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    QColor m_accent;
    QString m_label;
    QString m_value;
};

} // namespace tolm
