/*
 * Builds the framed card in which each settings tab groups its controls, plus the static factories
 * for the pieces placed inside such cards. The constructor lays out a header row (symbol and
 * upper-case title) above an inner column, m_content. addWidget and addLayout append to that inner
 * column rather than the outer one, so content always sits below the header with its own spacing.
 * The factory widgets are owned by the parent they are given. showChecked and setWarning update
 * those widgets later: a switch is set without sending a change, and a warning is shown only while
 * it has text.
 */
#include "settings/SettingsCard.h"

#include "ui/FormPartsWidget.h"
#include "ui/SwitchWidget.h"
#include "ui/SymbolWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolm {

SettingsCard::SettingsCard(const QString &title, const QString &icon, QWidget *parent)
    : QFrame(parent), m_title(title), m_content(new QVBoxLayout)
{
    setObjectName(QStringLiteral("settingsCard"));
    // The selector is tied to the object name, so the background, border and radius style only the
    // card itself. Child QFrames such as the dividers do not inherit the style.
    setStyleSheet(QStringLiteral("QFrame#settingsCard { background: %1; border: 1px solid %2; border-radius: 10px; }")
                      .arg(style::css(style::cardBackground()), style::css(style::separator())));
    setAccessibleName(title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new SymbolWidget(icon, style::secondaryText(), 12, this));
    // Only the displayed caption is upper-cased; m_title and the accessible name keep the title as
    // given.
    auto *label = new QLabel(title.toUpper(), this);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("settingsCardTitle"));
    label->setFont(style::font(style::Text::Caption, QFont::Bold));
    setTextColour(label, style::secondaryText());
    header->addWidget(label);
    header->addStretch(1);
    column->addLayout(header);

    // Zero margins line the content up with the header, both inside the outer 14-pixel margins.
    // m_content gets its owner only when column adopts it here.
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(10);
    column->addLayout(m_content);
}

void SettingsCard::addWidget(QWidget *widget)
{
    m_content->addWidget(widget);
}

void SettingsCard::addLayout(QLayout *layout)
{
    m_content->addLayout(layout);
}

QLabel *SettingsCard::caption(const QString &text, QWidget *parent, style::Text font, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(font));
    label->setWordWrap(true);
    setTextColour(label, colour);
    return label;
}

void SettingsCard::setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    // A disabled label keeps its hue but is drawn 40% lighter, so it reads as faded rather than
    // switching to the style's own disabled colour.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour.lighter(140));
    label->setPalette(palette);
}

QFrame *SettingsCard::divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("settingsDivider"));
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("QFrame#settingsDivider { background: %1; border: none; }").arg(style::css(style::separator())));
    return line;
}

QPushButton *SettingsCard::button(const QString &text, bool prominent, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setStyleSheet(prominent ? style::prominentButtonCss() : style::borderedButtonCss());
    b->setCursor(Qt::PointingHandCursor);
    // Auto-default is off, so the button is not made the default button that Enter presses when it
    // sits in a dialog.
    b->setAutoDefault(false);
    return b;
}

QPushButton *SettingsCard::plainButton(const QString &text, const QColor &colour, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setStyleSheet(style::plainButtonCss(colour));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    return b;
}

SwitchWidget *SettingsCard::toggle(const QString &text, const char *name, QWidget *parent, style::Text font)
{
    auto *s = new SwitchWidget(text, parent);
    s->setObjectName(QLatin1String(name));
    s->setTrackAtTrailingEdge(true);
    s->setFont(style::font(font));
    return s;
}

void SettingsCard::showChecked(QAbstractButton *button, bool checked)
{
    // The check is skipped when the button already shows the value. The QSignalBlocker keeps
    // toggled and clicked from firing, so a stored value shown here is not written back as if the
    // user had changed it.
    if (button->isChecked() != checked) {
        const QSignalBlocker blocker(button);
        button->setChecked(checked);
        // The repaint is requested explicitly because the change arrives with the button's signals
        // blocked.
        button->update();
    }
}

QLineEdit *SettingsCard::textField(const QString &placeholder, const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setPlaceholderText(placeholder);
    // The field takes the same stylesheet as the forms' fields.
    field->setStyleSheet(formFieldCss()); // as the forms' fields, a disabled one looking disabled
    return field;
}

QLabel *SettingsCard::warning(QWidget *parent)
{
    // The warning starts with empty text and hidden. Only setWarning with non-empty text makes it
    // visible.
    QLabel *label = caption(QString(), parent, style::Text::Caption, style::red());
    label->setObjectName(QStringLiteral("settingsWarning"));
    label->hide();
    return label;
}

void SettingsCard::setWarning(QLabel *label, const QString &text)
{
    label->setText(text);
    // Visibility follows the text, so calling this with an empty string both clears the warning
    // and hides it.
    label->setVisible(!text.isEmpty());
}

} // namespace tolm
