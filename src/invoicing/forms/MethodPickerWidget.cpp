#include "invoicing/forms/MethodPickerWidget.h"

#include "invoicing/forms/SegmentedControlWidget.h"

#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolm {

MethodPickerWidget::MethodPickerWidget(MethodKind kind, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_segments(new SegmentedControlWidget(methodSegmentCaptions(kind), this)),
      m_custom(new QLineEdit(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(m_segments);
    m_custom->setPlaceholderText(customMethodPlaceholder(kind));
    m_custom->setGraphicsEffect(new QGraphicsOpacityEffect(m_custom));
    column->addWidget(m_custom);

    connect(m_segments, &SegmentedControlWidget::chosen, this, [this](int segment) {
        const QString value = applyMethodSelection(m_kind, segment, m_value);
        show(value);
        emit valueEdited(value);
    });
    connect(m_custom, &QLineEdit::textEdited, this, [this](const QString &text) {
        show(text);
        emit valueEdited(text);
    });
    show(QString());
}

void MethodPickerWidget::setValue(const QString &value)
{
    if (value != m_value || m_segments->selected() < 0)
        show(value);
}

void MethodPickerWidget::show(const QString &value)
{
    m_value = value;
    const bool preset = isPresetMethod(m_kind, value);
    m_segments->setSelected(methodSelection(m_kind, value));
    if (m_custom->text() != value) {
        const QSignalBlocker blocker(m_custom);
        m_custom->setText(preset ? QString() : value);
    }
    m_custom->setEnabled(!preset);
    static_cast<QGraphicsOpacityEffect *>(m_custom->graphicsEffect())->setOpacity(preset ? 0.0 : 1.0);
}

} // namespace tolm
