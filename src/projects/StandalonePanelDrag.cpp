/*
 * Keeps the panel height between 80 and 560 during a drag and writes it to the settings only when
 * the drag ends.
 */
#include "projects/StandalonePanelDrag.h"

#include "projects/ProjectListSettings.h"

#include <algorithm>

namespace tolm {

StandalonePanelDrag::StandalonePanelDrag(const ProjectListSettings &settings)
    : m_settings(settings), m_height(settings.bottomPanelHeight())
{
}

void StandalonePanelDrag::reload() { m_height = m_settings.bottomPanelHeight(); }

void StandalonePanelDrag::dragChanged(double translation)
{
    if (!m_dragging) {
        m_dragging = true;
        m_base = m_height;
    }
    // Dragging up gives a negative translation and a taller panel: a base of 200 and a translation
    // of -50 give 250, clamped to the range.
    m_height = std::max(kMinimumHeight, std::min(m_base - translation, kMaximumHeight));
}

void StandalonePanelDrag::dragEnded()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_settings.setBottomPanelHeight(m_height);
}

} // namespace tolm
