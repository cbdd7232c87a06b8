#pragma once

#include <QColor>
#include <QWidget>

namespace tolm {

// A filled circle of one colour (a project's colour in lists).
class ColorDotWidget : public QWidget {
    Q_OBJECT
public:
    ColorDotWidget(const QColor &colour, int diameter, QWidget *parent = nullptr);
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

} // namespace tolm
