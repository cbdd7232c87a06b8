#pragma once

#include <QWidget>

class QLabel;

namespace tolm {

// A page that says there is nothing to show: a large symbol, a title and a description, centred.
class ContentUnavailableView : public QWidget {
    Q_OBJECT
public:
    ContentUnavailableView(const QString &symbol, const QString &title, const QString &description,
                           QWidget *parent = nullptr);
    QString title() const;
    QString description() const;

private:
    QLabel *m_title;
    QLabel *m_description;
};

} // namespace tolm
