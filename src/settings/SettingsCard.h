#pragma once

#include <QColor>
#include <QFrame>

#include "ui/ShellStyle.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace tolm {

class SwitchWidget;

// The titled card in which every settings tab groups its controls: a small symbol and an upper-case
// caption above the card's content, on a white rounded surface.
class SettingsCard : public QFrame {
    Q_OBJECT
public:
    SettingsCard(const QString &title, const QString &icon, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void addWidget(QWidget *widget);
    void addLayout(QLayout *layout);
    QVBoxLayout *content() const { return m_content; }

    // Shared pieces of the tabs.
    // A wrapped text in the caption font (secondary colour unless given).
    static QLabel *caption(const QString &text, QWidget *parent, style::Text font = style::Text::Caption,
                           const QColor &colour = style::secondaryText());
    static void setTextColour(QLabel *label, const QColor &colour);
    // A thin horizontal line.
    static QFrame *divider(QWidget *parent);
    // A small push button: filled with the accent colour (prominent) or bordered.
    static QPushButton *button(const QString &text, bool prominent, QWidget *parent);
    // A text-only button in the given colour.
    static QPushButton *plainButton(const QString &text, const QColor &colour, QWidget *parent);
    // A settings switch: the label at the leading side, the switch at the trailing edge.
    static SwitchWidget *toggle(const QString &text, const char *name, QWidget *parent,
                                style::Text font = style::Text::Body);
    // Shows a stored on/off value without sending a change.
    static void showChecked(QAbstractButton *button, bool checked);
    // A one-line text field with a rounded border.
    static QLineEdit *textField(const QString &placeholder, const char *name, QWidget *parent);
    // A warning under a control: red caption text, hidden while empty.
    static QLabel *warning(QWidget *parent);
    static void setWarning(QLabel *label, const QString &text);

private:
    QString m_title;
    QVBoxLayout *m_content;
};

} // namespace tolm
