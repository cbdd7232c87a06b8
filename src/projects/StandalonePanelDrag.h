#pragma once

namespace tolm {

class ProjectListSettings;

// The height of the panel of projects without a group, set by dragging the handle on its top edge. The
// base height is taken when a drag begins, so the panel follows the pointer without drift; the height
// is stored only when the drag ends.
class StandalonePanelDrag {
public:
    static constexpr double kMinimumHeight = 80;
    static constexpr double kMaximumHeight = 560;

    explicit StandalonePanelDrag(const ProjectListSettings &settings);

    double height() const { return m_height; }
    bool isDragging() const { return m_dragging; }
    // Reads the stored height again (when the list comes on screen).
    void reload();
    // `translation`: how far the pointer has moved since the drag began, positive downwards (dragging
    // up makes the panel taller).
    void dragChanged(double translation);
    void dragEnded();

private:
    const ProjectListSettings &m_settings;
    double m_height;
    double m_base = 0;
    bool m_dragging = false;
};

} // namespace tolm
