#pragma once

#include <QWidget>

class QLabel;

namespace tolm {

class SymbolWidget;

// The empty state of every tab: a large grey symbol, a title and an optional line of description,
// centred ("Žiadne projekty", "Vyber doklad", "Žiadne faktúry v období"). `symbol` is the resource of
// the symbol's picture.
class ContentUnavailableView : public QWidget {
    Q_OBJECT
public:
    ContentUnavailableView(const QString &symbol, const QString &title, const QString &description = QString(),
                           QWidget *parent = nullptr);
    // Says something else in the same place (an empty description hides its line).
    void setTexts(const QString &title, const QString &description);

    QString title() const;
    QString description() const;
    QLabel *titleLabel() const { return m_title; }
    QLabel *descriptionLabel() const { return m_description; }

private:
    QLabel *m_title;
    QLabel *m_description;
};

} // namespace tolm
