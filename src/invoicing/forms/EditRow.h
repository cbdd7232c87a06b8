#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace tolm {

// A labelled one-line text field: the caption in a column of `captionWidth`, then the field filling
// the rest of the row.
class EditRow : public QWidget {
    Q_OBJECT
public:
    EditRow(const QString &label, QWidget *parent = nullptr, int captionWidth = 140);

    QString text() const;
    // Shows a text (no textEdited), unless the user is typing in the field.
    void setText(const QString &text);
    QLineEdit *field() const { return m_field; }
    QLabel *caption() const { return m_caption; }

signals:
    void textEdited(const QString &text);

private:
    QLabel *m_caption;
    QLineEdit *m_field;
};

} // namespace tolm
