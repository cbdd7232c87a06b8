#pragma once

#include <QDate>
#include <QWidget>

class QDateEdit;
class QLabel;

namespace tolm {

// A labelled date field (the date only): the caption in a 140-wide column, then the field with a
// calendar to pick from.
class DateRow : public QWidget {
    Q_OBJECT
public:
    DateRow(const QString &label, QWidget *parent = nullptr);

    QDate date() const;
    // Shows a date (no dateEdited).
    void setDate(const QDate &date);
    QDateEdit *field() const { return m_field; }
    QLabel *caption() const { return m_caption; }

signals:
    void dateEdited(const QDate &date);

private:
    QLabel *m_caption;
    QDateEdit *m_field;
    bool m_showing = false;
};

} // namespace tolm
