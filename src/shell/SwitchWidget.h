#pragma once

#include <QAbstractButton>

namespace tolm {

// An on/off switch with its label to the left, like a settings toggle.
class SwitchWidget : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchWidget(const QString &label, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tolm
