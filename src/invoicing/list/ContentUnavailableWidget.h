#pragma once

#include <QWidget>

class QLabel;

namespace tolm {

// An empty state: a large grey symbol, a title and a line of description, centred ("Žiadne doklady",
// "Vyber doklad").
class ContentUnavailableWidget : public QWidget {
    Q_OBJECT
public:
    ContentUnavailableWidget(const QString &title, const QString &symbol, const QString &description,
                             QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_title; }
    QLabel *descriptionLabel() const { return m_description; }

private:
    QLabel *m_title;
    QLabel *m_description;
};

} // namespace tolm
