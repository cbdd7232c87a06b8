/*
 * Builds the sheet footer's two buttons and offers two static helpers that make captions and text
 * fields in the same look. Neither button becomes a dialog's default button, so each sheet
 * connects the buttons' clicks and handles Return itself.
 */
#include "ui/SheetButtonBar.h"

#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tolm {

SheetButtonBar::SheetButtonBar(const QString &cancelText, const QString &confirmText, QWidget *parent)
    : QWidget(parent), m_cancel(new QPushButton(cancelText, this)), m_confirm(new QPushButton(confirmText, this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_cancel->setObjectName(QStringLiteral("sheetCancel"));
    m_cancel->setStyleSheet(style::borderedButtonCss());
    m_confirm->setObjectName(QStringLiteral("sheetConfirm"));
    // An invisible border keeps the filled button as tall as the bordered one.
    m_confirm->setStyleSheet(style::prominentButtonCss() +
                             QStringLiteral("QPushButton { border: 1px solid transparent; }"));
    // With autoDefault and default off, a QDialog never presses either button on Return.
    for (QPushButton *button : {m_cancel, m_confirm}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setCursor(Qt::PointingHandCursor);
    }
    row->addWidget(m_cancel);
    // The stretch pushes cancel to the leading end and confirm to the trailing end.
    row->addStretch(1);
    row->addWidget(m_confirm);
}

QLabel *SheetButtonBar::caption(const QString &text, QWidget *parent)
{
    // makeLabel shows the caption as plain text in the secondary grey.
    return makeLabel(text, style::font(style::Text::Caption), style::secondaryText(), parent);
}

QLineEdit *SheetButtonBar::textField(const QString &placeholder, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    // The 1px border only changes colour on focus, so focusing the field moves nothing.
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 5px; padding: 4px 6px; "
                                        "background: white; }"
                                        "QLineEdit:focus { border: 1px solid %2; }")
                             .arg(style::css(QColor(0xC7, 0xC7, 0xCC)), style::css(style::blue())));
    return field;
}

} // namespace tolm
