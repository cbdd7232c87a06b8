#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace tolm {

// A row of joined buttons of which exactly one is chosen (a segmented control).
class SegmentedPickerWidget : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedPickerWidget(const QStringList &options, QWidget *parent = nullptr);

    int currentIndex() const;
    void setCurrentIndex(int index);
    QPushButton *button(int index) const { return m_buttons.value(index); }
    int count() const { return int(m_buttons.size()); }
    // Symbols (":/…" SVG resources) shown before the captions, one per segment.
    void setSymbols(const QStringList &symbols);

signals:
    // The chosen segment changed, by the user or by setCurrentIndex.
    void currentIndexChanged(int index);
    // The user chose a segment (not sent for setCurrentIndex).
    void activated(int index);

private:
    QButtonGroup *m_group;
    QList<QPushButton *> m_buttons;
};

} // namespace tolm
