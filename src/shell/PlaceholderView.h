#pragma once

#include <QWidget>

namespace tolm {

// An empty page that carries only its title; stands for a screen that is not there yet.
class PlaceholderView : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderView(const QString &title, QWidget *parent = nullptr);
    QString title() const { return m_title; }

private:
    QString m_title;
};

} // namespace tolm
