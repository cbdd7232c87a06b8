/*
 * Builds a fixed-width dialog with a title, a text field prefilled with the current name and fully
 * selected, and cancel and save buttons. The save button is enabled only while the trimmed text is
 * not empty. save() checks again because Return reaches it whatever the button's state.
 */
#include "projects/RenameSheet.h"

#include "model/BlankTrimming.h"
#include "ui/SheetButtonBar.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

RenameSheet::RenameSheet(const QString &title, const QString &current, std::function<void(const QString &)> onSave,
                         QWidget *parent)
    : QDialog(parent), m_onSave(std::move(onSave))
{
    setObjectName(QStringLiteral("renameSheet"));
    setWindowTitle(title);
    setFixedWidth(320);
    setMinimumHeight(140);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    column->addWidget(
        makeLabel(title, style::font(style::Text::Title2, QFont::Bold), palette().color(QPalette::WindowText), this));
    m_text = SheetButtonBar::textField(tr("Názov"), this);
    m_text->setText(current);
    m_text->selectAll();
    column->addWidget(m_text);
    column->addStretch(1);
    m_buttons = new SheetButtonBar(tr("Zrušiť"), tr("Uložiť"), this);
    column->addWidget(m_buttons);

    // Runs at once and on every edit, so a blank current name opens with save disabled.
    const auto enable = [this] { m_buttons->confirmButton()->setEnabled(!trimBlanks(m_text->text()).isEmpty()); };
    connect(m_text, &QLineEdit::textChanged, this, enable);
    connect(m_text, &QLineEdit::returnPressed, this, &RenameSheet::save);
    connect(m_buttons->confirmButton(), &QPushButton::clicked, this, &RenameSheet::save);
    connect(m_buttons->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    enable();
    m_text->setFocus();
}

void RenameSheet::save()
{
    const QString text = trimBlanks(m_text->text());
    if (text.isEmpty())
        return;
    // onSave may be empty, and the sheet still closes through accept.
    if (m_onSave)
        m_onSave(text);
    accept();
}

} // namespace tolm
