#pragma once

#include <QFrame>

class QLabel;

namespace tolm {

// A read-only tile of the project detail: an icon, a caption and one figure.
class StatCard : public QFrame {
    Q_OBJECT
public:
    StatCard(const QString &title, const QString &icon, QWidget *parent = nullptr);
    void setValue(const QString &value, const QColor &iconColor);
    QString value() const;

private:
    QString m_icon;
    QLabel *m_iconLabel;
    QLabel *m_value;
};

} // namespace tolm
