/*
 * Builds the settings window: the tab bar, a separator line, and a scroll area whose single page
 * is rebuilt whenever a tab is selected. selectTab is the path that changes the page. It updates
 * the bar, creates the tab's view through makeTab with the shared services, and deletes the
 * previous page together with the former view inside it. The bar's tabClicked signal feeds
 * selectTab, and the constructor calls it once to show the general tab.
 */
#include "settings/SettingsWindow.h"

#include "settings/AboutTabView.h"
#include "settings/BackupsTabView.h"
#include "settings/EmailTabView.h"
#include "settings/GeneralTabView.h"
#include "settings/InvoicingTabView.h"
#include "settings/SettingsTabBar.h"
#include "settings/TrackingTabView.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped in a function at global
// scope.
static void initSettingsQrc()
{
    Q_INIT_RESOURCE(settings);
}

namespace tolm {

void initSettingsResources()
{
    // The function-local static is initialised once, and that initialisation is thread-safe. The
    // comma expression runs both resource inits and then yields true, so later calls from every
    // view do nothing.
    static const bool done = (initSettingsQrc(), initShellResources(), true);
    (void)done;
}

SettingsWindow::SettingsWindow(const SettingsServices &services, QWidget *parent)
    : QWidget(parent), m_services(services)
{
    initSettingsResources();
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(tr("Nastavenia Tolm"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, style::windowBackground());
    setPalette(palette);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_bar = new SettingsTabBar(this);
    column->addWidget(m_bar);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("settingsTabLine"));
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("QFrame#settingsTabLine { background: %1; border: none; }").arg(style::css(style::separator())));
    column->addWidget(line);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("settingsScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Neither the viewport nor the page fills its background, so the window's background colour
    // shows through behind the tab.
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea#settingsScroll { background: transparent; }"));
    column->addWidget(m_scroll, 1);

    connect(m_bar, &SettingsTabBar::tabClicked, this, &SettingsWindow::selectTab);
    selectTab(SettingsTab::general);
}

void SettingsWindow::selectTab(SettingsTab tab)
{
    m_selected = tab;
    m_bar->setSelected(tab);
    // The former tab goes (and with it what it had not stored yet, which it stores as it goes).
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("settingsPage"));
    page->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    // The new view is built before the old page is removed and becomes a child of the new page
    // through the layout.
    m_current = makeTab(tab);
    layout->addWidget(m_current);
    layout->addStretch(1);
    // takeWidget hands back the previous page, or null on the first call (deleting null does
    // nothing). Deleting the page destroys the former tab view with it.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(page);
    // setWidget turns auto-fill on for the widget it receives, so it is switched off again
    // afterwards.
    m_scroll->widget()->setAutoFillBackground(false);
    // Each newly selected tab starts scrolled to the top.
    m_scroll->verticalScrollBar()->setValue(0);
}

QWidget *SettingsWindow::makeTab(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::general:
        return new GeneralTabView(m_services);
    case SettingsTab::tracking:
        return new TrackingTabView(m_services);
    case SettingsTab::invoicing:
        return new InvoicingTabView(m_services);
    case SettingsTab::backups:
        return new BackupsTabView(m_services);
    case SettingsTab::email:
        return new EmailTabView(m_services);
    case SettingsTab::about:
        return new AboutTabView(m_services);
    }
    // This is reached only for a value outside the listed tabs, which then shows as an empty page.
    return new QWidget;
}

} // namespace tolm
