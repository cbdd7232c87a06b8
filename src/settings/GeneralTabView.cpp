/*
 * Builds the general settings tab from four cards: language, system, annual goal and
 * notifications. Each control writes its value straight into AppSettings when the user acts,
 * except autostart, which goes through LoginItemPolicy to the platform login item.
 * showStoredValues reads the stored values back into the controls; it runs once in the constructor
 * and again on every AppSettings::changed. The autostart switch is read from the login item
 * itself, on construction, on each show and after each toggle. Choosing a language only stores it;
 * the restart button applies it and relaunches the application.
 */
#include "settings/GeneralTabView.h"

#include "ui/NumberFieldWidget.h"
#include "model/AppSettings.h"
#include "model/KeyText.h"
#include "platform/LoginItem.h"
#include "settings/AppLanguage.h"
#include "settings/AppRelauncher.h"
#include "settings/SettingsCard.h"
#include "settings/SettingsWindow.h"
#include "shell/LoginItemPolicy.h"
#include "ui/SwitchWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolm {

GeneralTabView::GeneralTabView(const SettingsServices &services, QWidget *parent) : QWidget(parent), m_s(services)
{
    initSettingsResources();
    setObjectName(QStringLiteral("generalTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(buildLanguageCard());
    column->addWidget(buildSystemCard());
    column->addWidget(buildGoalCard());
    column->addWidget(buildNotificationsCard());
    showStoredValues();
    refreshLaunchAtLoginState();
    // Values changed elsewhere (the tray, the invoice settings) show at once.
    connect(m_s.settings, &AppSettings::changed, this, &GeneralTabView::showStoredValues);
}

QWidget *GeneralTabView::buildLanguageCard()
{
    auto *card = new SettingsCard(tr("Jazyk aplikácie"), QStringLiteral(":/settings/icons/globe.svg"), this);
    m_language = new QComboBox(card);
    m_language->setObjectName(QStringLiteral("languagePicker"));
    m_language->setAccessibleName(tr("Jazyk"));
    const QList<AppLanguageOption> options = appLanguageOptions();
    for (const AppLanguageOption &option : options)
        m_language->addItem(option.displayName, option.code);
    // Puts a separator after the first option, so combo indices no longer match the option list;
    // lookups therefore go by the item data through findData.
    m_language->insertSeparator(1);
    card->addWidget(m_language);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_languageCaption = SettingsCard::caption(QString(), card);
    m_languageCaption->setObjectName(QStringLiteral("languageCaption"));
    row->addWidget(m_languageCaption, 1);
    m_restart = SettingsCard::button(tr("Reštartovať"), true, card);
    m_restart->setObjectName(QStringLiteral("restartButton"));
    row->addWidget(m_restart, 0, Qt::AlignVCenter);
    card->addLayout(row);
    m_restartError = SettingsCard::warning(card);
    card->addWidget(m_restartError);

    // activated fires only on a user choice, not on setCurrentIndex, so showing a stored value
    // never stores it again.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        // The item data is the option's code, which is what gets stored.
        storeAppLanguage(m_s.settings->preferences(), m_language->itemData(index).toString());
    });
    connect(m_restart, &QPushButton::clicked, this, &GeneralTabView::restartApp);
    return card;
}

QWidget *GeneralTabView::buildSystemCard()
{
    auto *card = new SettingsCard(tr("Systém"), QStringLiteral(":/settings/icons/desktop.svg"), this);
    m_autostart = SettingsCard::toggle(tr("Spustiť so systémom"), "autostartSwitch", card);
    card->addWidget(m_autostart);
    m_autostartError = SettingsCard::warning(card);
    card->addWidget(m_autostartError);
    m_timer = SettingsCard::toggle(tr("Zobraziť čas sledovania pri ikone v paneli"), "timerSwitch", card);
    card->addWidget(m_timer);

    // A toggle asks the login item for a change rather than storing a preference directly.
    connect(m_autostart, &QAbstractButton::toggled, this, &GeneralTabView::launchAtLoginToggled);
    connect(m_timer, &QAbstractButton::toggled, this, [this](bool on) { m_s.settings->showTimerInMenuBar.set(on); });
    return card;
}

QWidget *GeneralTabView::buildGoalCard()
{
    auto *card = new SettingsCard(keyText(QT_TRANSLATE_NOOP("keys", "goal_card_title")),
                                  QStringLiteral(":/settings/icons/chart-uptrend.svg"), this);
    m_goal = SettingsCard::toggle(keyText(QT_TRANSLATE_NOOP("keys", "goal_show_bar")), "goalSwitch", card);
    card->addWidget(m_goal);

    m_goalDetails = new QWidget(card);
    m_goalDetails->setObjectName(QStringLiteral("goalDetails"));
    auto *details = new QVBoxLayout(m_goalDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(10);
    details->addWidget(SettingsCard::divider(m_goalDetails));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *label = new QLabel(keyText(QT_TRANSLATE_NOOP("keys", "goal_annual_target")), m_goalDetails);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(style::Text::Body));
    row->addWidget(label, 1);
    // Input and display are handled by the widget, which reports edits through valueEdited as an
    // optional number.
    m_goalTarget = new NumberFieldWidget(0, 2, m_goalDetails);
    m_goalTarget->setObjectName(QStringLiteral("goalTarget"));
    m_goalTarget->setPlaceholderText(QStringLiteral("100 000"));
    m_goalTarget->setAlignment(Qt::AlignRight);
    m_goalTarget->setFixedWidth(120);
    m_goalTarget->setAccessibleName(label->text());
    row->addWidget(m_goalTarget);
    m_goalCurrency = SettingsCard::caption(QString(), m_goalDetails, style::Text::Body);
    m_goalCurrency->setWordWrap(false);
    row->addWidget(m_goalCurrency);
    details->addLayout(row);
    m_goalExcludeVat = SettingsCard::toggle(keyText(QT_TRANSLATE_NOOP("keys", "goal_exclude_vat")),
                                            "goalExcludeVatSwitch", m_goalDetails);
    details->addWidget(m_goalExcludeVat);
    details->addWidget(SettingsCard::caption(keyText(QT_TRANSLATE_NOOP("keys", "goal_hint")), m_goalDetails));
    card->addWidget(m_goalDetails);

    connect(m_goal, &QAbstractButton::toggled, this, [this](bool on) { m_s.settings->showGoalBar.set(on); });
    connect(m_goalTarget, &NumberFieldWidget::valueEdited, this, [this](std::optional<double> value) {
        // Text that does not read as a number leaves the target as it was; an emptied field is 0.
        m_s.settings->annualGoalTarget.set(value ? qMax(0.0, *value) : 0.0);
    });
    connect(m_goalExcludeVat, &QAbstractButton::toggled, this,
            [this](bool on) { m_s.settings->goalExcludeVAT.set(on); });
    return card;
}

QWidget *GeneralTabView::buildNotificationsCard()
{
    auto *card = new SettingsCard(tr("Notifikácie"), QStringLiteral(":/settings/icons/bell.svg"), this);
    m_notifications = SettingsCard::toggle(tr("Notifikácie"), "notificationsSwitch", card);
    card->addWidget(m_notifications);
    m_untitled = SettingsCard::toggle(tr("Upozornenie na nepomenovaný projekt"), "untitledReminderSwitch", card);
    card->addWidget(m_untitled);
    card->addWidget(SettingsCard::caption(
        tr("Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie."),
        card));

    connect(m_notifications, &QAbstractButton::toggled, this,
            [this](bool on) { m_s.settings->notificationsEnabled.set(on); });
    connect(m_untitled, &QAbstractButton::toggled, this,
            [this](bool on) { m_s.settings->untitledReminderEnabled.set(on); });
    return card;
}

void GeneralTabView::showStoredValues()
{
    AppSettings &settings = *m_s.settings;
    const QString language = storedAppLanguage(settings.preferences());
    const int index = m_language->findData(language);
    // The index is set only when it differs, with signals blocked. A stored code that no item has
    // gives -1, which leaves the picker with no selection.
    if (m_language->currentIndex() != index) {
        const QSignalBlocker blocker(m_language);
        m_language->setCurrentIndex(index);
    }
    m_languageCaption->setText(appLanguageCaption(language));

    SettingsCard::showChecked(m_timer, settings.showTimerInMenuBar());
    SettingsCard::showChecked(m_goal, settings.showGoalBar());
    // The target, currency and VAT rows are hidden while the goal bar is off.
    m_goalDetails->setVisible(settings.showGoalBar());
    // A target of 0 or less is shown as an empty field with its placeholder, not as "0".
    m_goalTarget->showValue(settings.annualGoalTarget() > 0 ? std::optional<double>(settings.annualGoalTarget())
                                                            : std::nullopt);
    m_goalCurrency->setText(settings.currency());
    SettingsCard::showChecked(m_goalExcludeVat, settings.goalExcludeVAT());
    SettingsCard::showChecked(m_notifications, settings.notificationsEnabled());
    SettingsCard::showChecked(m_untitled, settings.untitledReminderEnabled());
    // The reminder switch keeps its stored value but cannot be changed while notifications are
    // off.
    m_untitled->setEnabled(settings.notificationsEnabled());
}

void GeneralTabView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Refreshed on every show, so an entry changed while the tab was hidden is shown as it is now.
    refreshLaunchAtLoginState();
}

void GeneralTabView::refreshLaunchAtLoginState()
{
    SettingsCard::showChecked(m_autostart, m_s.loginItem->isRegistered());
}

void GeneralTabView::launchAtLoginToggled(bool on)
{
    // The policy also gets the preferences; it returns an empty string on success, otherwise the
    // error text shown below the switch.
    const QString error = LoginItemPolicy(*m_s.loginItem, m_s.settings->preferences()).setEnabledByUser(on);
    SettingsCard::setWarning(m_autostartError, error.isEmpty()
                                                   ? QString()
                                                   : tr("Automatické spúšťanie sa nepodarilo zmeniť: %1").arg(error));
    // The switch shows the entry as it really is.
    refreshLaunchAtLoginState();
}

void GeneralTabView::restartApp()
{
    // Applies the stored language before relaunching; if the relaunch fails, the message tells the
    // user the choice takes effect at the next start.
    applyAppLanguageForRestart(m_s.settings->preferences());
    // An empty error means the relaunch succeeded, and any old warning is cleared.
    const QString error = m_s.relauncher->relaunch();
    SettingsCard::setWarning(
        m_restartError, error.isEmpty()
                            ? QString()
                            : tr("Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa "
                                 "použije pri ďalšom spustení.")
                                  .arg(error));
}

} // namespace tolm
