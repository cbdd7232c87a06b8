/*
 * Builds and refreshes the bar of actions on the projects picked in the list;
 * ProjectListController does the actual work. The buttons call the controller's bulk actions
 * directly. The bar only reads the controller's state in showState(), which runs again after every
 * bulkSelectionChanged and listChanged. The "move" menu is rebuilt from bulkGroupNames() each time
 * it opens, so it lists the groups that exist at that moment.
 */
#include "projects/BulkEditBar.h"

#include "model/ShownText.h"
#include "projects/ProjectListController.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

namespace {
// Disabled buttons get the tertiary text colour, which is appended to each bordered button's own
// stylesheet.
QString disabledCss()
{
    return QStringLiteral("QPushButton:disabled { color: %1; }").arg(style::css(style::tertiaryText()));
}
} // namespace

BulkEditBar::BulkEditBar(ProjectListController &controller, QWidget *parent) : QWidget(parent), m_controller(controller)
{
    initProjectResources();
    setObjectName(QStringLiteral("bulkEditBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *top = new QHBoxLayout;
    m_count = makeLabel(QString(), style::font(style::Text::Caption), style::secondaryText(), this);
    m_count->setObjectName(QStringLiteral("bulkCount"));
    top->addWidget(m_count);
    top->addStretch(1);
    m_pickAll = new QPushButton(this);
    m_pickAll->setObjectName(QStringLiteral("bulkPickAll"));
    m_pickAll->setStyleSheet(style::plainButtonCss(style::blue(), false, 11));
    m_pickAll->setCursor(Qt::PointingHandCursor);
    top->addWidget(m_pickAll);
    column->addLayout(top);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(6);
    m_hide = new QPushButton(projectSymbolIcon(QStringLiteral("eye.slash"), style::blue()), QString(), this);
    m_hide->setObjectName(QStringLiteral("bulkHide"));
    m_hide->setStyleSheet(style::borderedButtonCss() + disabledCss());
    m_move =
        new QPushButton(projectSymbolIcon(QStringLiteral("folder.badge.plus"), style::blue()), tr("Presunúť"), this);
    m_move->setObjectName(QStringLiteral("bulkMove"));
    m_move->setStyleSheet(style::borderedButtonCss() + disabledCss() +
                          QStringLiteral("QPushButton::menu-indicator { image: none; width: 0px; }"));
    m_moveMenu = new QMenu(m_move);
    m_move->setMenu(m_moveMenu);
    m_delete = new QPushButton(projectSymbolIcon(QStringLiteral("trash"), Qt::white), tr("Vymazať"), this);
    m_delete->setObjectName(QStringLiteral("bulkDelete"));
    // The delete button is filled red and darkens when pressed. When disabled it turns a fixed
    // pale red with slightly transparent white text instead of turning grey.
    m_delete->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid transparent; border-radius: 6px; "
                       "padding: 4px 12px; font-size: 12px; font-weight: 600; }"
                       "QPushButton:hover { background: %2; }"
                       "QPushButton:pressed { background: %3; }"
                       "QPushButton:disabled { background: %4; color: rgba(255, 255, 255, 0.85); }")
            .arg(style::css(style::red()), style::css(style::red().lighter(110)), style::css(style::red().darker(115)),
                 style::css(QColor(0xF2, 0xB8, 0xB5))));
    // The three action buttons share the row equally (stretch 1 each) and keep a fixed height.
    for (QPushButton *button : {m_hide, m_move, m_delete}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCursor(Qt::PointingHandCursor);
        button->setIconSize(QSize(14, 14));
        actions->addWidget(button, 1);
    }
    column->addLayout(actions);

    connect(m_pickAll, &QPushButton::clicked, &m_controller, &ProjectListController::toggleSelectAll);
    connect(m_hide, &QPushButton::clicked, &m_controller, &ProjectListController::bulkToggleHidden);
    connect(m_delete, &QPushButton::clicked, &m_controller, &ProjectListController::requestBulkDelete);
    // The menu is refilled just before it opens, so groups added or renamed since the last opening
    // show up.
    connect(m_moveMenu, &QMenu::aboutToShow, this, &BulkEditBar::fillMoveMenu);
    connect(&m_controller, &ProjectListController::bulkSelectionChanged, this, &BulkEditBar::showState);
    connect(&m_controller, &ProjectListController::listChanged, this, &BulkEditBar::showState);
    // The initial fill and showState() give the bar correct content before the first signal
    // arrives.
    fillMoveMenu();
    showState();
}

void BulkEditBar::fillMoveMenu()
{
    m_moveMenu->clear();
    for (const QString &name : m_controller.bulkGroupNames()) {
        // The menu text goes through plainMnemonicText(), while the lambda captures the unchanged
        // name that is passed to bulkMoveToGroup().
        m_moveMenu->addAction(plainMnemonicText(name), this, [this, name] { m_controller.bulkMoveToGroup(name); });
    }
    m_moveMenu->addSeparator();
    m_moveMenu->addAction(tr("— Bez zákazky —"), &m_controller, &ProjectListController::bulkUngroup);
}

void BulkEditBar::showState()
{
    const QList<ProjectPtr> picked = m_controller.pickedProjects();
    const int count = int(picked.size());
    // %n picks the plural form for count.
    m_count->setText(count > 0 ? tr("%n vybraných", nullptr, count) : tr("Nič nevybrané"));
    m_pickAll->setText(m_controller.allVisibleSelected() ? tr("Zrušiť výber") : tr("Vybrať všetky"));
    // "Zobraziť" when every picked project is hidden (also when none is picked).
    m_hide->setText(ProjectActions::allHidden(picked) ? tr("Zobraziť") : tr("Skryť"));
    m_hide->setEnabled(count > 0);
    // Moving needs both a picked project and at least one group name; with no groups the button
    // stays disabled, even though the menu would still offer ungrouping.
    m_move->setEnabled(count > 0 && !m_controller.bulkGroupNames().isEmpty());
    m_delete->setEnabled(count > 0);
}

} // namespace tolm
