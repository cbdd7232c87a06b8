#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace tolm {

// A row of joined buttons of which one at most is selected (a segmented control).
class SegmentedControlWidget : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControlWidget(const QStringList &captions, QWidget *parent = nullptr);

    // The selected segment, -1 when none is.
    int selected() const;
    // Shows a segment as selected without announcing it; -1 selects none.
    void setSelected(int segment);
    QPushButton *segment(int index) const;
    int count() const;

signals:
    // The user chose a segment (also the one already selected).
    void chosen(int segment);

private:
    QButtonGroup *m_group;
};

} // namespace tolm
