#pragma once

#include <QAbstractButton>

namespace tolm {

// An on/off switch with its label to the left, like a settings toggle.
class SwitchWidget : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchWidget(const QString &label, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    // The switch at the trailing edge of the widget, the label taking the rest (settings rows).
    void setTrackAtTrailingEdge(bool trailing);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_trailing = false;
};

} // namespace tolm
