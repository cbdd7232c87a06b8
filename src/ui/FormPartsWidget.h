#pragma once

#include "ui/ShellStyle.h"

#include <QFrame>
#include <QLabel>
#include <QString>

class QBoxLayout;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;

namespace tolm {

// Building blocks shared by the document forms and the invoice settings sheet.

// Makes the forms' icons available (":/forms/icons/…").
void initFormsResources();

// The caption of a form row: subheadline text in the secondary colour, in a column `width` wide.
QLabel *formRowCaption(const QString &text, QWidget *parent, int width = 140,
                       style::Text textStyle = style::Text::Subheadline);

// A thin horizontal line between parts of a form.
QFrame *formDivider(QWidget *parent);

// A one-colour symbol of the forms' or the shell's icon set.
QLabel *formSymbol(const QString &resource, const QColor &tint, int size, QWidget *parent);

// Style sheet of a single-line field with a rounded border; `borderless` for a heading's text.
QString formFieldCss(bool borderless = false);

// The scrolling column of a form's sections (24 around, 20 between); `sections` receives its layout.
// Sizes a form window to the screen it opens on (see placeWindow): as wide as the content of its
// `scroll` area needs, when the screen has the room, and never larger than the screen, so that a form
// taller than the screen scrolls its content. The scroll area fills the window's width.
void fitFormWindow(QWidget *window, const QScrollArea *scroll);

QScrollArea *formScrollArea(QWidget *parent, QVBoxLayout *&sections);

// Keeps a text editor between `fewest` and `most` lines high, growing as its text wraps; call it
// whenever the text or the width changes.
void fitTextLines(QPlainTextEdit *editor, int fewest, int most);

// The notes field of the document forms.
QPlainTextEdit *formNotesField(QWidget *parent);

// A titled box of a form: the title above a rounded, lightly filled panel that holds the content.
class FormBoxWidget : public QWidget {
    Q_OBJECT
public:
    FormBoxWidget(const QString &title, QWidget *parent = nullptr);
    // A box holding `content`.
    FormBoxWidget(const QString &title, QWidget *content, QWidget *parent);
    QString title() const;
    // The panel's layout; rows are added here.
    QVBoxLayout *contentLayout() const { return m_content; }

private:
    QLabel *m_title;
    QVBoxLayout *m_content;
};

} // namespace tolm
