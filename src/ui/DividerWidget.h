#pragma once

#include <QWidget>

namespace tolm {

// A thin horizontal line across its width, starting `leadingInset` from the left.
class DividerWidget : public QWidget {
    Q_OBJECT
public:
    explicit DividerWidget(QWidget *parent = nullptr, int leadingInset = 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_inset;
};

} // namespace tolm
