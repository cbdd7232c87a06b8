#include "shell/MainWindow.h"

#include "model/AppSettings.h"
#include "shell/GoalBar.h"
#include "shell/GoalBarModel.h"
#include "shell/PlaceholderView.h"
#include "shell/ShellStyle.h"
#include "shell/SymbolIcon.h"

#include <QHash>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolm {

static QHash<int, MainWindow::ScreenFactory> &screenFactories()
{
    static QHash<int, MainWindow::ScreenFactory> factories;
    return factories;
}

void MainWindow::setScreenFactory(MainTab tab, ScreenFactory factory)
{
    screenFactories().insert(mainTabTag(tab), std::move(factory));
}

MainWindow::MainWindow(AppSettings &settings, GoalBarModel *goal, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_goal(goal), m_tabs(new QTabWidget), m_goalBar(new GoalBar)
{
    initShellResources();
    setWindowTitle(QStringLiteral("Tolm"));
    setObjectName(QStringLiteral("mainWindow"));
    resize(1400, 830);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("mainContent"));
    central->setMinimumSize(1350, 680);
    auto *stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(m_tabs, 1);
    stack->addWidget(m_goalBar);
    setCentralWidget(central);

    m_tabs->setDocumentMode(true);
    m_tabs->setIconSize(QSize(16, 16));
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->tabBar()->setDrawBase(false);
    m_tabs->setStyleSheet(QStringLiteral(
        "QTabWidget::tab-bar { alignment: center; }"
        "QTabWidget::pane { border: none; border-top: 1px solid %1; }"
        "QTabBar { font-size: 13px; }"
        "QTabBar::tab { padding: 6px 16px; margin: 10px 2px 10px 2px; border-radius: 7px; color: #3a3a3c; "
        "background: transparent; }"
        "QTabBar::tab:hover { background: rgba(0, 0, 0, 0.05); }"
        "QTabBar::tab:selected { background: #ffffff; color: #1d1d1f; border: 1px solid %1; }")
                              .arg(style::css(style::separator())));
    const QColor iconTint(0x3a, 0x3a, 0x3c);
    for (const MainTabInfo &info : mainTabs()) {
        const QString title = mainTabTitle(info.tab);
        const auto factory = screenFactories().value(mainTabTag(info.tab));
        QWidget *screen = factory ? factory(m_tabs) : new PlaceholderView(title, m_tabs);
        m_tabs->addTab(screen, symbolIcon(QString::fromLatin1(info.icon), iconTint), title);
    }
    m_goalBar->hide();

    setSelectedTab(m_settings.selectedTab());
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tag) {
        if (m_settings.selectedTab() != tag)
            m_settings.setSelectedTab(tag);
        emit selectedTabChanged(tag);
    });
    connect(&m_settings, &AppSettings::selectedTabChanged, this, &MainWindow::setSelectedTab);
    if (m_goal) {
        connect(m_goal, &GoalBarModel::changed, this, &MainWindow::showGoal);
        showGoal();
    }
}

void MainWindow::showGoal() { setGoal(m_goal->visible(), m_goal->figures()); }

int MainWindow::selectedTab() const { return m_tabs->currentIndex(); }

void MainWindow::setSelectedTab(int tag)
{
    if (isMainTabTag(tag))
        m_tabs->setCurrentIndex(tag);
}

void MainWindow::setGoal(bool visible, const GoalFigures &figures)
{
    m_goalBar->setVisible(visible);
    if (visible)
        m_goalBar->setFigures(figures);
}

} // namespace tolm
