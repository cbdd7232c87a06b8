/*
 * Builds the main window: a centred segmented tab bar over the pages, then the goal bar. Each page
 * comes from a factory registered for its tab, or is a placeholder when none is registered. The
 * selected tab is kept in step with AppSettings in both directions. An optional GoalBarModel
 * drives the goal bar's visibility and figures through its changed signal. fitInto sizes and
 * places the window within a given screen area.
 */
#include "shell/MainWindow.h"

#include "model/AppSettings.h"
#include "shell/GoalBar.h"
#include "shell/GoalBarModel.h"
#include "shell/PlaceholderView.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"
#include "ui/WindowFit.h"

#include <QHash>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolm {

static QHash<int, MainWindow::ScreenFactory> &screenFactories()
{
    // The factories are read in the constructor, so setScreenFactory must be called before a
    // MainWindow is built; a second call for the same tab replaces the first.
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
    resize(kPreferredSize);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("mainContent"));
    central->setMinimumSize(kMinimumSize);
    auto *stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(m_tabs, 1);
    stack->addWidget(m_goalBar);
    setCentralWidget(central);

    m_tabs->setDocumentMode(false);
    m_tabs->setIconSize(QSize(15, 15));
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->tabBar()->setDrawBase(false);
    m_tabs->tabBar()->setCursor(Qt::PointingHandCursor);
    // A segmented control centred above the page, like the toolbar of a document window.
    m_tabs->setStyleSheet(
        QStringLiteral("QTabWidget::tab-bar { alignment: center; }"
                       "QTabWidget::pane { border: none; border-top: 1px solid %1; background: %2; }"
                       "QTabBar { font-size: 13px; }"
                       "QTabBar::tab { background: #e3e3e8; color: #3a3a3c; padding: 5px 18px; margin-top: 10px; "
                       "margin-bottom: 10px; border: 1px solid #e3e3e8; }"
                       "QTabBar::tab:first { border-top-left-radius: 7px; border-bottom-left-radius: 7px; }"
                       "QTabBar::tab:last { border-top-right-radius: 7px; border-bottom-right-radius: 7px; }"
                       "QTabBar::tab:hover:!selected { background: #d9d9df; border-color: #d9d9df; }"
                       "QTabBar::tab:selected { background: #ffffff; color: #1d1d1f; border: 1px solid #cfcfd4; "
                       "border-radius: 6px; }")
            .arg(style::css(style::separator()), style::css(style::windowBackground())));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, style::windowBackground());
    setPalette(pal);
    const QColor iconTint(0x3a, 0x3a, 0x3c);
    for (const MainTabInfo &info : mainTabs()) {
        const QString title = mainTabTitle(info.tab);
        const auto factory = screenFactories().value(mainTabTag(info.tab));
        // The screen is created with m_tabs as its parent.
        QWidget *screen = factory ? factory(m_tabs) : new PlaceholderView(title, m_tabs);
        QString label = title;
        label.replace(QLatin1Char('&'), QStringLiteral("&&")); // a literal ampersand, not a shortcut mark
        m_tabs->addTab(screen, symbolIcon(QString::fromLatin1(info.icon), iconTint), label);
        m_tabs->setTabToolTip(m_tabs->count() - 1, title);
    }
    // Hidden until showGoal decides; without a goal model the bar stays hidden.
    m_goalBar->hide();

    // Connecting only after the tabs are added and the stored selection restored keeps those index
    // changes from being written back or announced.
    setSelectedTab(m_settings.selectedTab());
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tag) {
        // Writing only on a difference avoids a redundant write when the change came from the
        // setting itself.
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

void MainWindow::fitInto(const QRect &available)
{
    // The window manager's frame, once the window has one; a title bar and thin borders before.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    // Frame margins are measured once the window manager's frame contains and differs from the
    // client area. Before that, 4 px sides and a 30 px title bar are assumed.
    const QMargins margins = frame != inner && frame.contains(inner)
                                 ? QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                            frame.right() - inner.right(), frame.bottom() - inner.bottom())
                                 : QMargins(4, 30, 4, 4);
    const WindowPlacement placement = placeWindow(kMinimumSize, size(), margins, available);
    // The constructor set kMinimumSize on the central widget, so the placement's minimum replaces
    // it there.
    centralWidget()->setMinimumSize(placement.minimumSize);
    resize(placement.size);
    move(placement.position);
}

void MainWindow::showGoal()
{
    // Reached through the connection and call made only when m_goal is non-null.
    setGoal(m_goal->visible(), m_goal->figures());
}

int MainWindow::selectedTab() const
{
    // The index is the tag, because tabs are added in mainTabs order.
    return m_tabs->currentIndex();
}

void MainWindow::setSelectedTab(int tag)
{
    // A tag outside the tabs, such as a stale stored value, is ignored and the current tab stays.
    if (isMainTabTag(tag))
        m_tabs->setCurrentIndex(tag);
}

void MainWindow::setGoal(bool visible, const GoalFigures &figures)
{
    m_goalBar->setVisible(visible);
    // Figures are applied only while visible; a hidden bar keeps its last figures.
    if (visible)
        m_goalBar->setFigures(figures);
}

} // namespace tolm
