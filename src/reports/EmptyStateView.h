#pragma once

#include <QWidget>

class QLabel;

namespace tolm {

// Says there is nothing to show: a large grey symbol and a title, centred in the space it is given.
class EmptyStateView : public QWidget {
    Q_OBJECT
public:
    EmptyStateView(const QString &symbol, const QString &title, QWidget *parent = nullptr);
    QString title() const;

private:
    QLabel *m_title;
};

} // namespace tolm
