#pragma once

#include "invoicing/forms/MethodChoices.h"

#include <QWidget>

class QLineEdit;

namespace tolm {

class SegmentedControlWidget;

// The choice of a delivery or payment method: a segment per preset and "Vlastné", and under it the
// field of a custom method, which keeps its place (transparent and disabled) while a preset is chosen.
// It holds no value of its own: it shows the text it is given and announces every text to store.
class MethodPickerWidget : public QWidget {
    Q_OBJECT
public:
    explicit MethodPickerWidget(MethodKind kind, QWidget *parent = nullptr);

    MethodKind kind() const { return m_kind; }
    QString value() const { return m_value; }
    // Shows a stored text (without announcing it).
    void setValue(const QString &value);

    SegmentedControlWidget *segments() const { return m_segments; }
    QLineEdit *customField() const { return m_custom; }

signals:
    // The user chose a segment or typed: the text to store.
    void valueEdited(const QString &value);

private:
    void show(const QString &value);

    MethodKind m_kind;
    QString m_value;
    SegmentedControlWidget *m_segments;
    QLineEdit *m_custom;
};

} // namespace tolm
