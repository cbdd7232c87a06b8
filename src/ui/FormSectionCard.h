#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace tolm {

// One section of a grouped form: its title above a white rounded group of rows with thin lines
// between them.
class FormSectionCard : public QWidget {
    Q_OBJECT
public:
    explicit FormSectionCard(const QString &title, QWidget *parent = nullptr);

    QString title() const;
    // Adds a row holding `content` as it is.
    QWidget *addRow(QWidget *content);
    QWidget *addRow(QLayout *content);
    // Adds a row of a caption at the leading side and `field` beside it, the field taking the rest of
    // the row (or keeping its own width, pushed to the trailing side, when `fieldStretches` is false).
    QWidget *addLabelledRow(const QString &caption, QWidget *field, bool fieldStretches = true);
    // Shows or hides a row together with the line above it.
    void setRowVisible(QWidget *row, bool visible);

    // A caption in the secondary colour (hints under a control).
    static QLabel *makeCaption(const QString &text, QWidget *parent);
    // A warning under a field; hidden while its text is empty.
    static QLabel *makeWarning(QWidget *parent);
    static void setWarning(QLabel *warning, const QString &text);

private:
    QLabel *m_title;
    QFrame *m_group;
    QVBoxLayout *m_rows;
};

} // namespace tolm
