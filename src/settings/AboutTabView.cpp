/*
 * Builds the about tab's widgets once in the constructor, then keeps two parts current from the
 * SettingsServices copy it holds. The update caption shows the service's status text and is hidden
 * when that text is empty. It is reread after the check button and on each update-state callback.
 * The diagnostics grid is laid out from the row labels aboutDiagnostics gives with no watchers.
 * Its value labels are refilled by refreshDiagnostics from the real watchers whenever they signal,
 * and the toggle alone decides whether the grid is shown.
 */
#include "settings/AboutTabView.h"

#include "BuildInfo.h"
#include "settings/AboutInfo.h"
#include "settings/SettingsCard.h"
#include "settings/SettingsWindow.h"
#include "tracking/AdobeWatcher.h"
#include "tracking/FCPWatcher.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

// The watcher pointers and callbacks in m_s may be unset, and each is checked before it is
// connected or called, so a partly filled SettingsServices still gives a working tab.
AboutTabView::AboutTabView(const SettingsServices &services, QWidget *parent) : QWidget(parent), m_s(services)
{
    initSettingsResources();
    setObjectName(QStringLiteral("aboutTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto *card = new SettingsCard(tr("O aplikácii"), QStringLiteral(":/settings/icons/info-circle.svg"), this);
    auto *nameRow = new QHBoxLayout;
    auto *name = new QLabel(QStringLiteral("Tolm"), card);
    name->setTextFormat(Qt::PlainText);
    name->setFont(style::font(style::Text::Body, QFont::DemiBold));
    nameRow->addWidget(name, 1);
    // The version label gets no stretch and does not wrap, so the name label (stretch 1) takes the
    // spare width and the version stays on one line at the row's right.
    m_version = SettingsCard::caption(aboutVersionText(QString::fromLatin1(build::kVersion)), card, style::Text::Body);
    m_version->setObjectName(QStringLiteral("versionLabel"));
    m_version->setWordWrap(false);
    nameRow->addWidget(m_version);
    card->addLayout(nameRow);
    card->addWidget(SettingsCard::divider(card));
    auto *updateRow = new QHBoxLayout;
    auto *updates = new QLabel(tr("Aktualizácie"), card);
    updates->setTextFormat(Qt::PlainText);
    updates->setFont(style::font(style::Text::Body));
    updateRow->addWidget(updates, 1);
    m_check = SettingsCard::button(tr("Skontrolovať"), false, card);
    m_check->setObjectName(QStringLiteral("checkUpdatesButton"));
    updateRow->addWidget(m_check);
    card->addLayout(updateRow);
    m_updateStatus = SettingsCard::caption(QString(), card);
    m_updateStatus->setObjectName(QStringLiteral("updateStatus"));
    card->addWidget(m_updateStatus);
    column->addWidget(card);

    // "Diagnostika", collapsed whenever the tab is built.
    auto *group = new QFrame(this);
    group->setObjectName(QStringLiteral("diagnosticsGroup"));
    group->setStyleSheet(QStringLiteral("QFrame#diagnosticsGroup { background: %1; border: 1px solid %2; "
                                        "border-radius: 10px; }")
                             .arg(style::css(style::cardBackground()), style::css(style::separator())));
    auto *groupColumn = new QVBoxLayout(group);
    groupColumn->setContentsMargins(14, 14, 14, 14);
    groupColumn->setSpacing(0);
    m_toggle = SettingsCard::plainButton(tr("Diagnostika"), QColor(0x1d, 0x1d, 0x1f), group);
    m_toggle->setObjectName(QStringLiteral("diagnosticsToggle"));
    m_toggle->setCheckable(true);
    m_toggle->setIcon(QIcon(QStringLiteral(":/settings/icons/chevron-right.svg")));
    m_toggle->setIconSize(QSize(9, 9));
    m_toggle->setStyleSheet(style::plainButtonCss(QColor(0x1d, 0x1d, 0x1f), false, 13));
    groupColumn->addWidget(m_toggle);
    m_diagnostics = new QWidget(group);
    m_diagnostics->setObjectName(QStringLiteral("diagnostics"));
    auto *grid = new QGridLayout(m_diagnostics);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    // Called with no watchers only to learn the row labels and their count. The values are filled
    // later by refreshDiagnostics, so the value labels and the later rows line up by index.
    const QList<QPair<QString, QString>> rows = aboutDiagnostics(nullptr, nullptr, nullptr);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(11);
    for (int i = 0; i < rows.size(); ++i) {
        QLabel *label = SettingsCard::caption(rows[i].first, m_diagnostics);
        label->setFixedWidth(120);
        grid->addWidget(label, i, 0, Qt::AlignTop);
        auto *value = new QLabel(m_diagnostics);
        value->setFont(mono);
        value->setWordWrap(true);
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, i, 1, Qt::AlignTop);
        m_values << value;
    }
    groupColumn->addWidget(m_diagnostics);
    // Hidden to match the toggle, which starts unchecked; after this only the toggled handler
    // changes it.
    m_diagnostics->hide();
    column->addWidget(group);

    connect(m_toggle, &QPushButton::toggled, this, [this](bool open) {
        m_diagnostics->setVisible(open);
        m_toggle->setIcon(QIcon(open ? QStringLiteral(":/settings/icons/chevron-down.svg")
                                     : QStringLiteral(":/settings/icons/chevron-right.svg")));
    });
    // The status is reread right after the check request, so any text the service has set by then
    // shows without waiting for the update-state callback.
    connect(m_check, &QPushButton::clicked, this, [this] {
        if (m_s.checkForUpdatesNow)
            m_s.checkForUpdatesNow();
        showUpdateState();
    });
    // The watchers announce each new finding; the rows follow at once.
    if (m_s.fcpWatcher)
        connect(m_s.fcpWatcher, &FCPWatcher::diagnosticsChanged, this, &AboutTabView::refreshDiagnostics);
    if (m_s.adobeWatcher)
        connect(m_s.adobeWatcher, &AdobeWatcher::lastDetectionInfoChanged, this, &AboutTabView::refreshDiagnostics);
    if (m_s.updateStateChanged)
        m_s.updateStateChanged(this, [this] { showUpdateState(); });
    // Fills the values once now, since the watchers' signals only report later changes.
    refreshDiagnostics();
    showUpdateState();
}

// Stops at the smaller of the fresh row count and the label count. With three labels and four
// rows, the fourth value is dropped; with fewer rows, the last labels keep their earlier text.
void AboutTabView::refreshDiagnostics()
{
    const QList<QPair<QString, QString>> rows = aboutDiagnostics(m_s.fcpWatcher, m_s.adobeWatcher, m_s.browserTabs);
    for (int i = 0; i < rows.size() && i < m_values.size(); ++i)
        m_values[i]->setText(rows[i].second);
}

void AboutTabView::showUpdateState()
{
    // Without an updateStatusText service the text is empty and the caption is hidden, so no blank
    // line sits under the check row.
    const QString text = m_s.updateStatusText ? m_s.updateStatusText() : QString();
    m_updateStatus->setText(text);
    m_updateStatus->setVisible(!text.isEmpty());
}

} // namespace tolm
