#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace tolm {

// A row of joined segments of which one is selected, like a segmented control.
class SegmentedControlWidget : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControlWidget(const QStringList &captions = {}, QWidget *parent = nullptr);

    void setCaptions(const QStringList &captions);
    int count() const;
    QPushButton *segment(int index) const;
    // -1: no segment selected.
    int currentIndex() const;
    void setCurrentIndex(int index);

signals:
    // The user chose a segment (not sent for setCurrentIndex).
    void activated(int index);

private:
    QButtonGroup *m_group;
    QList<QPushButton *> m_segments;
};

} // namespace tolm
