/*
 * Builds the row above the project list: the title, then five flat tool buttons, two of which open
 * menus. None of the controls keeps state of its own. Each writes straight into the controller's
 * ProjectListSettings or calls the controller. showState() then reads the stored values back
 * whenever the controller emits listChanged or editModeChanged, and sets every icon, tooltip and
 * check mark from them. A toggle therefore always flips the stored value rather than a value held
 * by the button.
 */
#include "projects/ProjectListToolBar.h"

#include "projects/ProjectListController.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace tolm {

namespace {
// This one tint is used for every icon except the bulk toggle while bulk mode is on, which is
// drawn in blue.
const QColor kIconTint(0x3a, 0x3a, 0x3c);
} // namespace

ProjectListToolBar::ProjectListToolBar(ProjectListController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_add(makeButton(QStringLiteral("addButton"))),
      m_sort(makeButton(QStringLiteral("sortButton"))), m_paid(makeButton(QStringLiteral("paidToggle"))),
      m_hidden(makeButton(QStringLiteral("hiddenToggle"))), m_bulk(makeButton(QStringLiteral("bulkToggle"))),
      m_addMenu(new QMenu(this)), m_sortMenu(new QMenu(this))
{
    initProjectResources();
    setObjectName(QStringLiteral("projectListToolBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 10, 0);
    row->setSpacing(2);
    QLabel *title = makeLabel(tr("Projekty"), style::font(style::Text::Title2, QFont::Bold),
                              palette().color(QPalette::WindowText), this);
    title->setObjectName(QStringLiteral("projectListTitle"));
    row->addWidget(title);
    row->addStretch(1);
    // The buttons sit right of the stretch in this order: add, sort, paid, hidden, bulk.
    for (QToolButton *button : {m_add, m_sort, m_paid, m_hidden, m_bulk})
        row->addWidget(button);

    // New job or project.
    m_add->setIcon(projectSymbolIcon(QStringLiteral("plus"), kIconTint));
    m_add->setToolTip(tr("Pridať zákazku alebo projekt"));
    m_add->setMenu(m_addMenu);
    // With InstantPopup a click anywhere on the button opens the menu. The stylesheet from
    // makeButton hides the arrow, so these buttons look like the plain toggles.
    m_add->setPopupMode(QToolButton::InstantPopup);
    m_addMenu->addAction(projectSymbolIcon(QStringLiteral("folder.badge.plus"), kIconTint), tr("Nová zákazka"),
                         this, [this] { m_controller.newGroup(); });
    m_addMenu->addAction(projectSymbolIcon(QStringLiteral("doc.badge.plus"), kIconTint), tr("Nový projekt"), this,
                         [this] { m_controller.newProject(); });

    // Sorting.
    m_sort->setToolTip(tr("Zoradiť"));
    m_sort->setMenu(m_sortMenu);
    m_sort->setPopupMode(QToolButton::InstantPopup);
    m_sortMenu->addSection(tr("Projekty v zložke"));
    // An action group is exclusive by default, so checking one sort order unchecks the other two.
    auto *choices = new QActionGroup(this);
    // The rows must stay in the order of the enum values 0, 1 and 2, because showState() checks
    // entry i when the stored value equals i.
    const struct {
        const char *icon;
        QString text;
        ProjectSortOrder order;
    } orders[] = {
        {"clock.arrow.circlepath", tr("Posledná aktivita"), ProjectSortOrder::LastActivity},
        {"calendar.badge.plus", tr("Dátum vytvorenia"), ProjectSortOrder::Created},
        {"textformat.abc", tr("Názov A–Z"), ProjectSortOrder::Name},
    };
    for (const auto &choice : orders) {
        QAction *action = m_sortMenu->addAction(projectSymbolIcon(QString::fromLatin1(choice.icon), kIconTint),
                                                choice.text);
        action->setCheckable(true);
        action->setActionGroup(choices);
        const ProjectSortOrder order = choice.order;
        // Only the setting is written here. The check marks are set from the stored value in
        // showState().
        connect(action, &QAction::triggered, this, [this, order] { m_controller.listSettings().setProjectSortOrder(order); });
        m_sortChoices.append(action);
    }
    m_sortMenu->addSection(tr("Zoradenie zložiek"));
    m_autoGroups = m_sortMenu->addAction(projectSymbolIcon(QStringLiteral("arrow.up.arrow.down.circle"), kIconTint),
                                         tr("Auto podľa aktivity"));
    m_autoGroups->setCheckable(true);
    // triggered(bool) passes the action's new checked state, which becomes the stored
    // automatic-sort flag.
    connect(m_autoGroups, &QAction::triggered, this,
            [this](bool on) { m_controller.listSettings().setGroupSortAuto(on); });

    // The toggles.
    connect(m_paid, &QToolButton::clicked, this,
            [this] { m_controller.listSettings().setShowPaid(!m_controller.listSettings().showPaid()); });
    connect(m_hidden, &QToolButton::clicked, this,
            [this] { m_controller.listSettings().setShowHidden(!m_controller.listSettings().showHidden()); });
    // Bulk mode lives in the controller, which reports changes through editModeChanged.
    connect(m_bulk, &QToolButton::clicked, this, [this] { m_controller.toggleBulkMode(); });

    connect(&controller, &ProjectListController::listChanged, this, &ProjectListToolBar::showState);
    connect(&controller, &ProjectListController::editModeChanged, this, &ProjectListToolBar::showState);
    // This matches the controls to the stored settings before any signal arrives.
    showState();
}

QToolButton *ProjectListToolBar::makeButton(const QString &name)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(30, 28);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 6px; padding: 0px; }"
                                         "QToolButton:hover { background: rgba(0, 0, 0, 0.07); }"
                                         "QToolButton:pressed { background: rgba(0, 0, 0, 0.13); }"
                                         "QToolButton::menu-indicator { image: none; width: 0px; }"));
    return button;
}

void ProjectListToolBar::showState()
{
    const ProjectListSettings &settings = m_controller.listSettings();
    const bool automatic = settings.groupSortAuto();
    // The filled icon marks automatic group sorting, so the state shows without opening the menu.
    m_sort->setIcon(projectSymbolIcon(automatic ? QStringLiteral("arrow.up.arrow.down.circle.fill")
                                                : QStringLiteral("arrow.up.arrow.down.circle"),
                                      kIconTint));
    const qint64 order = settings.projectSortOrderValue();
    for (int i = 0; i < m_sortChoices.size(); ++i)
        m_sortChoices[i]->setChecked(i == (order >= 0 && order <= 2 ? order : 0));
    m_autoGroups->setChecked(automatic);

    const bool paid = settings.showPaid();
    m_paid->setIcon(projectSymbolIcon(paid ? QStringLiteral("banknote.fill") : QStringLiteral("banknote"), kIconTint));
    // The tooltip names what the next click will do, so it is the opposite of the current state.
    m_paid->setToolTip(paid ? tr("Skryť uhradené") : tr("Zobraziť uhradené"));

    const bool hidden = settings.showHidden();
    m_hidden->setIcon(projectSymbolIcon(hidden ? QStringLiteral("eye.slash") : QStringLiteral("eye"), kIconTint));
    m_hidden->setToolTip(hidden ? tr("Skryť skryté") : tr("Zobraziť skryté"));

    const bool bulk = m_controller.isEditMode();
    // In bulk mode the icon is filled and uses the blue accent instead of kIconTint.
    m_bulk->setIcon(bulk ? projectSymbolIcon(QStringLiteral("checkmark.circle.fill"), style::blue())
                         : projectSymbolIcon(QStringLiteral("checkmark.circle"), kIconTint));
    m_bulk->setToolTip(bulk ? tr("Ukončiť hromadný výber") : tr("Hromadný výber"));
}

} // namespace tolm
