/*
 * Two label factories shared by the session sheets, each parented to the given widget and styled
 * from ShellStyle.
 */
#include "sessions/SessionSheetPartsWidget.h"

#include "ui/ShellStyle.h"

namespace tolm {

QLabel *sessionFieldCaption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(style::font(style::Text::Caption));
    label->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::secondaryText())));
    return label;
}

QLabel *sessionProblemLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("problemLabel"));
    label->setFont(style::font(style::Text::Caption));
    label->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::red())));
    label->setWordWrap(true);
    // Plain text keeps project names inside problem texts from being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace tolm
