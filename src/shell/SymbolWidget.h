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

private:
    QString m_resource;
    int m_size;
};

} // namespace tolm
