#pragma once

#include <QColor>
#include <QLabel>

namespace tolm {

// A one-colour symbol of the shell's icon set, drawn at a fixed size.
class SymbolWidget : public QLabel {
    Q_OBJECT
public:
    SymbolWidget(const QString &resource, const QColor &tint, int size, QWidget *parent = nullptr);
    void setSymbol(const QString &resource, const QColor &tint);
    QString resource() const { return m_resource; }

protected:
    // Drawn again for the device pixel ratio of the screen the widget shows on.
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    QColor m_tint;
    int m_size;
};

} // namespace tolm
