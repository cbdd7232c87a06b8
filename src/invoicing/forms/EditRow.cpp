/*
 * A caption and a line edit in one row. Only user edits are re-emitted, and setText never
 * overwrites a focused field, so a form that refreshes from its model leaves the typist
 * undisturbed.
 */
#include "invoicing/forms/EditRow.h"

#include "ui/FormPartsWidget.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace tolm {

EditRow::EditRow(const QString &label, QWidget *parent, int captionWidth) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // A caption column narrower than 140 uses the smaller Caption font: 120 gives Caption, the
    // default 140 gives Subheadline.
    m_caption =
        formRowCaption(label, this, captionWidth, captionWidth < 140 ? style::Text::Caption : style::Text::Subheadline);
    row->addWidget(m_caption);
    m_field = new QLineEdit(this);
    m_field->setStyleSheet(formFieldCss());
    row->addWidget(m_field, 1);
    connect(m_field, &QLineEdit::textEdited, this, &EditRow::textEdited);
}

QString EditRow::text() const
{
    return m_field->text();
}

void EditRow::setText(const QString &text)
{
    if (text != m_field->text() && !m_field->hasFocus()) {
        m_field->setText(text);
        // The cursor is moved back to the start, so a long text shows from its beginning.
        m_field->setCursorPosition(0);
    }
}

} // namespace tolm
