#pragma once

#include "settings/SettingsServices.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tolm {

// The about tab: name and version, the update check on request, and a collapsible diagnostics group
// with what the tracking engine's watchers last found, kept current while it is shown.
class AboutTabView : public QWidget {
    Q_OBJECT
public:
    explicit AboutTabView(const SettingsServices &services, QWidget *parent = nullptr);

    QLabel *versionLabel() const { return m_version; }
    QPushButton *checkButton() const { return m_check; }
    QLabel *updateStatus() const { return m_updateStatus; }
    QPushButton *diagnosticsToggle() const { return m_toggle; }
    QWidget *diagnostics() const { return m_diagnostics; }
    // The value labels of the diagnostics, in row order.
    QList<QLabel *> diagnosticValues() const { return m_values; }

    void refreshDiagnostics();

private:
    void showUpdateState();

    SettingsServices m_s;
    QLabel *m_version = nullptr;
    QPushButton *m_check = nullptr;
    QLabel *m_updateStatus = nullptr;
    QPushButton *m_toggle = nullptr;
    QWidget *m_diagnostics = nullptr;
    QList<QLabel *> m_values;
};

} // namespace tolm
