/*
 * A plain-text note field whose height follows its content between kMinLines and kMaxLines visible
 * lines, recomputed on each text change; it can also turn Return into a submitted signal.
 */
#include "shell/NoteFieldWidget.h"

#include "ui/ShellStyle.h"

#include <QKeyEvent>
#include <QTextBlock>

namespace tolm {

namespace {
constexpr int kMinLines = 3;
constexpr int kMaxLines = 5;
} // namespace

NoteFieldWidget::NoteFieldWidget(const QString &placeholder, QWidget *parent) : QPlainTextEdit(parent)
{
    setPlaceholderText(placeholder);
    setFont(style::font(style::Text::Body));
    // Tab moves focus to the next widget instead of inserting a tab character.
    setTabChangesFocus(true);
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid #c7c7cc; border-radius: 6px; padding: 2px 4px; "
                                 "background: white; }"
                                 "QPlainTextEdit:focus { border: 2px solid %1; padding: 1px 3px; }")
                      .arg(style::css(style::blue())));
    connect(this, &QPlainTextEdit::textChanged, this, &NoteFieldWidget::fitHeight);
    fitHeight();
}

void NoteFieldWidget::fitHeight()
{
    int lines = 0;
    // The loop counts wrapped visual lines per paragraph, and a paragraph not yet laid out counts
    // as one. Example: one short paragraph plus one wrapped over three lines gives 4, and 4 lies
    // within the 3 to 5 bounds.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += qMax(1, block.layout() ? block.layout()->lineCount() : 1);
    lines = qBound(kMinLines, lines, kMaxLines);
    const int margins =
        int(document()->documentMargin() * 2) + contentsMargins().top() + contentsMargins().bottom() + 6;
    // The height is the line spacing times the bounded count, plus the document margin on both
    // sides and the frame's vertical margins.
    setFixedHeight(fontMetrics().lineSpacing() * lines + margins);
}

void NoteFieldWidget::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return or keypad Enter submits only when submitting is enabled and Shift is not held; every
    // other key goes to the editor, which inserts the new line.
    if (m_submitOnReturn && isReturn && !(event->modifiers() & Qt::ShiftModifier)) {
        emit submitted();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace tolm
