#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tolm {

// The search field above the groups: a magnifier, the field "Hľadať projekt…" and, while the field is
// not empty, a button that empties it.
class ProjectSearchBar : public QWidget {
    Q_OBJECT
public:
    explicit ProjectSearchBar(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLineEdit *field() const { return m_field; }
    QToolButton *clearButton() const { return m_clear; }

signals:
    void textChanged(const QString &text);

private:
    QLineEdit *m_field;
    QToolButton *m_clear;
};

} // namespace tolm
