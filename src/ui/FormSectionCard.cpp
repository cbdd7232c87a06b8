/*
 * Builds one titled section of a grouped form: a title in the secondary colour above a rounded
 * card whose rows are separated by one-pixel lines. Each addRow puts a line before every row
 * except the first and stores that line on the row as a dynamic property. setRowVisible reads the
 * property back to hide the row and its line together. The static helpers make hint captions and
 * warning labels, and a warning is shown only while it has text.
 */
#include "ui/FormSectionCard.h"

#include "ui/ShellStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

namespace {

// The caption column's width in rows whose field stretches, so those fields start at the same
// place.
constexpr int kCaptionWidth = 180;

QFrame *makeLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    // The object name scopes the line's style sheet to the line itself.
    line->setObjectName(QStringLiteral("rowLine"));
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("QFrame#rowLine { background: %1; border: none; }").arg(style::css(style::separator())));
    return line;
}

} // namespace

FormSectionCard::FormSectionCard(const QString &title, QWidget *parent)
    : QWidget(parent), m_title(new QLabel(title, this)), m_group(new QFrame(this)), m_rows(new QVBoxLayout(m_group))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // Plain text format keeps a title that looks like markup from being read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(style::font(style::Text::Subheadline, QFont::DemiBold));
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, style::secondaryText());
    m_title->setPalette(palette);
    m_title->setContentsMargins(4, 0, 0, 0);
    column->addWidget(m_title);

    m_group->setObjectName(QStringLiteral("sectionGroup"));
    m_group->setStyleSheet(QStringLiteral("QFrame#sectionGroup { background: %1; border: 1px solid %2; "
                                          "border-radius: 8px; }")
                               .arg(style::css(style::cardBackground()), style::css(style::separator())));
    // The rows have no spacing between them. The gaps come from each row's 7-pixel padding and
    // from the lines between rows.
    m_rows->setContentsMargins(12, 4, 12, 4);
    m_rows->setSpacing(0);
    column->addWidget(m_group);
}

QString FormSectionCard::title() const
{
    return m_title->text();
}

QWidget *FormSectionCard::addRow(QWidget *content)
{
    auto *row = new QWidget(m_group);
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 7, 0, 7);
    layout->addWidget(content);
    // Only rows after the first get a line above them, so the group never starts with a line.
    if (m_rows->count() > 0) {
        QFrame *line = makeLine(m_group);
        m_rows->addWidget(line);
        // The line is stored on the row as a QObject pointer, so setRowVisible can find it later
        // without a separate table.
        row->setProperty("lineAboveWidget", QVariant::fromValue(static_cast<QObject *>(line)));
    }
    m_rows->addWidget(row);
    return row;
}

QWidget *FormSectionCard::addRow(QLayout *content)
{
    auto *holder = new QWidget(m_group);
    // The layout's own margins are cleared, so the row's padding from the QWidget overload is the
    // only inset.
    content->setContentsMargins(0, 0, 0, 0);
    holder->setLayout(content);
    return addRow(holder);
}

QWidget *FormSectionCard::addLabelledRow(const QString &caption, QWidget *field, bool fieldStretches)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(12);
    auto *label = new QLabel(caption);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(style::Text::Body));
    label->setWordWrap(true);
    // When the field stretches, the caption is fixed at the column width. Otherwise the caption
    // takes the stretch and pushes the field to the trailing edge at its own width.
    label->setMinimumWidth(fieldStretches ? kCaptionWidth : 0);
    label->setMaximumWidth(fieldStretches ? kCaptionWidth : QWIDGETSIZE_MAX);
    // The buddy sends the caption's mnemonic to the field, giving the field focus.
    label->setBuddy(field);
    line->addWidget(label, fieldStretches ? 0 : 1);
    line->addWidget(field, fieldStretches ? 1 : 0);
    return addRow(line);
}

void FormSectionCard::setRowVisible(QWidget *row, bool visible)
{
    row->setVisible(visible);
    // A row without a line, such as the first one, has no such property, so only the row itself is
    // shown or hidden.
    if (auto *line = qobject_cast<QWidget *>(row->property("lineAboveWidget").value<QObject *>()))
        line->setVisible(visible);
}

QLabel *FormSectionCard::makeCaption(const QString &text, QWidget *parent)
{
    auto *caption = new QLabel(text, parent);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(style::font(style::Text::Caption));
    caption->setWordWrap(true);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, style::secondaryText());
    caption->setPalette(palette);
    return caption;
}

QLabel *FormSectionCard::makeWarning(QWidget *parent)
{
    auto *warning = new QLabel(parent);
    warning->setTextFormat(Qt::PlainText);
    warning->setObjectName(QStringLiteral("fieldWarning"));
    warning->setFont(style::font(style::Text::Caption));
    warning->setWordWrap(true);
    QPalette palette = warning->palette();
    // The warning's text colour is set through the palette, so it follows the label's plain text
    // format with no style sheet.
    palette.setColor(QPalette::WindowText, QColor(0xC9, 0x34, 0x00));
    warning->setPalette(palette);
    // The warning starts hidden and appears only once setWarning gives it some text.
    warning->hide();
    return warning;
}

void FormSectionCard::setWarning(QLabel *warning, const QString &text)
{
    // Non-empty text gets a warning sign in front. Empty text clears the label and hides it, so
    // the label takes no room.
    warning->setText(text.isEmpty() ? QString() : QStringLiteral("⚠ ") + text);
    warning->setVisible(!text.isEmpty());
}

} // namespace tolm
