/*
 * Builds the method picker from a segmented control and a line edit, and keeps both in step with
 * one text, m_value. Both user paths, choosing a segment and typing, go through display and then
 * emit valueEdited. setValue goes through display alone, so a value set by the form is not
 * reported back as an edit.
 */
#include "invoicing/forms/MethodPickerWidget.h"

#include "ui/FormPartsWidget.h"
#include "ui/SegmentedControlWidget.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace tolm {

MethodPickerWidget::MethodPickerWidget(MethodKind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    QStringList captions;
    for (const QString &choice : MethodChoice::choices(kind))
        captions << MethodChoice::caption(choice);
    m_segments = new SegmentedControlWidget(captions, this);
    column->addWidget(m_segments);

    m_custom = new QLineEdit(this);
    m_custom->setPlaceholderText(MethodChoice::customPlaceholder(kind));
    m_custom->setStyleSheet(formFieldCss());
    QSizePolicy policy = m_custom->sizePolicy();
    // Keeping the size while hidden stops the layout from shifting when a preset hides the field.
    policy.setRetainSizeWhenHidden(true);
    m_custom->setSizePolicy(policy);
    column->addWidget(m_custom);

    connect(m_segments, &SegmentedControlWidget::activated, this, [this](int index) {
        const QString chosen = MethodChoice::choices(m_kind).value(index);
        const QString value = MethodChoice::applySelection(m_kind, m_value, chosen);
        display(value);
        // The last segment is the custom one; focusing the field lets the user type straight away.
        if (index == MethodChoice::choices(m_kind).size() - 1)
            m_custom->setFocus();
        emit valueEdited(value);
    });
    connect(m_custom, &QLineEdit::textEdited, this, [this](const QString &text) {
        display(text);
        emit valueEdited(text);
    });
    display(QString());
}

void MethodPickerWidget::setValue(const QString &value)
{
    if (value != m_value)
        display(value);
}

void MethodPickerWidget::display(const QString &value)
{
    m_value = value;
    const QString selection = MethodChoice::selection(m_kind, value);
    m_segments->setCurrentIndex(int(MethodChoice::choices(m_kind).indexOf(selection)));
    const bool custom = selection == MethodChoice::customChoice();
    // Skipping setText when the field already holds the value keeps the cursor in place while the
    // user types.
    if (m_custom->text() != value)
        m_custom->setText(custom ? value : QString());
    m_custom->setEnabled(custom);
    m_custom->setVisible(custom);
}

} // namespace tolm
