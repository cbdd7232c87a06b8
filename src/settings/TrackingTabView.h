#pragma once

#include "settings/SettingsServices.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tolm {

class SwitchWidget;
class SymbolWidget;

// The tracking tab: the idle threshold, the tolerance after switching away, the quick note, the
// rounding of time exports, and what this desktop lets Tolm read (other applications' windows, idle
// time), read again each time the tab is shown and on request.
class TrackingTabView : public QWidget {
    Q_OBJECT
public:
    explicit TrackingTabView(const SettingsServices &services, QWidget *parent = nullptr);

    QSpinBox *idleThreshold() const { return m_idle; }
    QLabel *idleThresholdLabel() const { return m_idleLabel; }
    QSpinBox *gracePeriod() const { return m_grace; }
    QLabel *gracePeriodLabel() const { return m_graceLabel; }
    SwitchWidget *quickNoteSwitch() const { return m_quickNote; }
    QComboBox *roundingPicker() const { return m_rounding; }
    QLabel *windowsStatus() const { return m_windowsStatus; }
    QLabel *idleStatus() const { return m_idleStatus; }
    QWidget *hint() const { return m_hint; }
    QPushButton *checkAgainButton() const { return m_checkAgain; }

    // Reads what the desktop allows again.
    void refreshPermissions();

private:
    QWidget *buildTimerCard();
    QWidget *buildPermissionsCard();
    QWidget *permissionRow(SymbolWidget **symbol, QLabel **name, QLabel **status, QWidget *parent);
    void showStoredValues();

    SettingsServices m_s;
    QSpinBox *m_idle = nullptr;
    QLabel *m_idleLabel = nullptr;
    QSpinBox *m_grace = nullptr;
    QLabel *m_graceLabel = nullptr;
    SwitchWidget *m_quickNote = nullptr;
    QComboBox *m_rounding = nullptr;
    SymbolWidget *m_windowsSymbol = nullptr;
    QLabel *m_windowsName = nullptr;
    QLabel *m_windowsStatus = nullptr;
    SymbolWidget *m_idleSymbol = nullptr;
    QLabel *m_idleName = nullptr;
    QLabel *m_idleStatus = nullptr;
    QWidget *m_hint = nullptr;
    QLabel *m_hintText = nullptr;
    QPushButton *m_checkAgain = nullptr;
};

} // namespace tolm
