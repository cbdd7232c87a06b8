#pragma once

#include "invoicing/forms/MethodChoice.h"

#include <QWidget>

class QLineEdit;

namespace tolm {

class SegmentedControlWidget;

// The choice of a delivery or payment method: one segment per preset and "Vlastné", with a text field
// for the custom method below. The field keeps its place but is hidden while a preset is chosen.
class MethodPickerWidget : public QWidget {
    Q_OBJECT
public:
    explicit MethodPickerWidget(MethodKind kind, QWidget *parent = nullptr);

    MethodKind kind() const { return m_kind; }
    const QString &value() const { return m_value; }
    // Shows a stored method (no valueEdited).
    void setValue(const QString &value);

    SegmentedControlWidget *segments() const { return m_segments; }
    QLineEdit *customField() const { return m_custom; }

signals:
    // The user chose a segment or typed a custom method.
    void valueEdited(const QString &value);

private:
    void display(const QString &value);

    MethodKind m_kind;
    QString m_value;
    SegmentedControlWidget *m_segments;
    QLineEdit *m_custom;
};

} // namespace tolm
