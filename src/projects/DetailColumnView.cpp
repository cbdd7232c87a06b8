/*
 * Switches a stacked layout between a placeholder and a single detail screen, made lazily on the
 * first live selection. The factory lives in a function-local static shared by every column, so it
 * must be installed before a column first shows a project. Installing a factory later does not
 * replace a screen that has already been made. The column follows the controller's
 * selectedProjectChanged signal and shows the current selection at construction.
 */
#include "projects/DetailColumnView.h"

#include "ui/ContentUnavailableView.h"
#include "ui/ProjectSymbolWidget.h"
#include "projects/ProjectListController.h"
#include "projects/ProjectSummaryView.h"

#include <QStackedLayout>

namespace tolm {

namespace {
DetailColumnView::DetailFactory &detailFactory()
{
    static DetailColumnView::DetailFactory factory;
    return factory;
}
} // namespace

void DetailColumnView::setDetailFactory(DetailFactory factory) { detailFactory() = std::move(factory); }

DetailColumnView::DetailColumnView(ProjectListController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_stack(new QStackedLayout(this)),
      m_placeholder(new ContentUnavailableView(projectSymbolResource(QStringLiteral("folder")), tr("Vyber projekt"),
                                               tr("Klikni na projekt vľavo pre zobrazenie detailov"), this))
{
    setObjectName(QStringLiteral("detailColumn"));
    m_placeholder->setObjectName(QStringLiteral("detailPlaceholder"));
    m_stack->addWidget(m_placeholder);
    connect(&controller, &ProjectListController::selectedProjectChanged, this, &DetailColumnView::show);
    show(controller.selectedProject());
}

bool DetailColumnView::showsPlaceholder() const { return m_stack->currentWidget() == m_placeholder; }

void DetailColumnView::show(const ProjectPtr &project)
{
    // A null or deleted project falls back to the placeholder; a detail screen that was already
    // made stays in the stack for reuse.
    if (!project || project->isDeleted()) {
        m_stack->setCurrentWidget(m_placeholder);
        return;
    }
    if (!m_detail) {
        const ProjectDetailServices services{&m_controller.context(), &m_controller.appSettings()};
        const DetailFactory &factory = detailFactory();
        m_detail = factory ? factory(services, this) : new ProjectSummaryView(services, this);
        m_detail->setObjectName(QStringLiteral("projectDetail"));
        m_stack->addWidget(m_detail);
    }
    // Every later selection reuses this same screen, retargeted through setProject.
    m_detail->setProject(project);
    m_stack->setCurrentWidget(m_detail);
}

} // namespace tolm
