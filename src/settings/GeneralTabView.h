#pragma once

#include "settings/SettingsServices.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace tolm {

class NumberFieldWidget;
class SwitchWidget;

// The general tab: the interface language with the restart that applies it, launch at login, the
// elapsed time beside the tray icon, the annual revenue goal and the notifications.
class GeneralTabView : public QWidget {
    Q_OBJECT
public:
    explicit GeneralTabView(const SettingsServices &services, QWidget *parent = nullptr);

    QComboBox *languagePicker() const { return m_language; }
    QLabel *languageCaption() const { return m_languageCaption; }
    QPushButton *restartButton() const { return m_restart; }
    QLabel *restartError() const { return m_restartError; }
    SwitchWidget *autostartSwitch() const { return m_autostart; }
    QLabel *autostartError() const { return m_autostartError; }
    SwitchWidget *timerSwitch() const { return m_timer; }
    SwitchWidget *goalSwitch() const { return m_goal; }
    QWidget *goalDetails() const { return m_goalDetails; }
    NumberFieldWidget *goalTarget() const { return m_goalTarget; }
    SwitchWidget *goalExcludeVatSwitch() const { return m_goalExcludeVat; }
    SwitchWidget *notificationsSwitch() const { return m_notifications; }
    SwitchWidget *untitledReminderSwitch() const { return m_untitled; }

    // The restart button's action: hands the language on and starts a new copy.
    void restartApp();
    // Reads the login item's real state again.
    void refreshLaunchAtLoginState();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildLanguageCard();
    QWidget *buildSystemCard();
    QWidget *buildGoalCard();
    QWidget *buildNotificationsCard();
    void showStoredValues();
    void launchAtLoginToggled(bool on);

    SettingsServices m_s;
    QComboBox *m_language = nullptr;
    QLabel *m_languageCaption = nullptr;
    QPushButton *m_restart = nullptr;
    QLabel *m_restartError = nullptr;
    SwitchWidget *m_autostart = nullptr;
    QLabel *m_autostartError = nullptr;
    SwitchWidget *m_timer = nullptr;
    SwitchWidget *m_goal = nullptr;
    QWidget *m_goalDetails = nullptr;
    NumberFieldWidget *m_goalTarget = nullptr;
    QLabel *m_goalCurrency = nullptr;
    SwitchWidget *m_goalExcludeVat = nullptr;
    SwitchWidget *m_notifications = nullptr;
    SwitchWidget *m_untitled = nullptr;
};

} // namespace tolm
