#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace tolm {

// A row of joined segments of which at most one is chosen, like a segmented control. None is chosen
// until setCurrentIndex or a click chooses one.
class SegmentedControlWidget : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControlWidget(const QStringList &captions = {}, QWidget *parent = nullptr);

    void setCaptions(const QStringList &captions);
    // Symbols (":/…" SVG resources) shown before the captions, one per segment.
    void setSymbols(const QStringList &symbols);
    int count() const;
    QPushButton *segment(int index) const;
    // -1: no segment chosen.
    int currentIndex() const;
    // An index outside the segments chooses none.
    void setCurrentIndex(int index);

signals:
    // A segment was chosen, by the user or by setCurrentIndex.
    void currentIndexChanged(int index);
    // The user chose a segment (not sent for setCurrentIndex).
    void activated(int index);

private:
    QButtonGroup *m_group;
    QList<QPushButton *> m_segments;
};

} // namespace tolm
