#pragma once

#include "projects/StandalonePanelDrag.h"

#include <QWidget>

class QLabel;

namespace tolm {

class ProjectListController;
class ProjectTreeView;

// The panel of projects without a group at the bottom of the sidebar, under the header "Samostatné
// projekty". Dragging the handle on its top edge sets its height (80 to 560), which is remembered when
// the drag ends; a list shorter than that takes only the room its rows need. The screen shows the panel
// only while the search leaves standalone projects.
class StandalonePanel : public QWidget {
    Q_OBJECT
public:
    explicit StandalonePanel(ProjectListController &controller, QWidget *parent = nullptr);

    ProjectTreeView *list() const { return m_list; }
    QWidget *handle() const { return m_handle; }
    StandalonePanelDrag &drag() { return m_drag; }
    // Reads the remembered height again.
    void reloadHeight();

private:
    void applyHeight();

    StandalonePanelDrag m_drag;
    QWidget *m_handle;
    ProjectTreeView *m_list;
};

} // namespace tolm
