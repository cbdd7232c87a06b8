#pragma once

#include "settings/SettingsServices.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tolm {

// The e-mail tab: the SMTP account every e-mail goes through, its password in the desktop keychain,
// and a test message. Fields are stored once typing pauses (and when the tab goes), the password in
// the keychain only; a port outside 1–65535 is shown as wrong and not stored.
class EmailTabView : public QWidget {
    Q_OBJECT
public:
    explicit EmailTabView(const SettingsServices &services, QWidget *parent = nullptr);
    ~EmailTabView() override;

    QLineEdit *host() const { return m_host; }
    QLineEdit *port() const { return m_port; }
    QLabel *portError() const { return m_portError; }
    QCheckBox *tls() const { return m_tls; }
    QLineEdit *username() const { return m_username; }
    QLineEdit *fromName() const { return m_fromName; }
    QLineEdit *password() const { return m_password; }
    QLabel *keychainStatus() const { return m_keychainStatus; }
    QLineEdit *testAddress() const { return m_testAddress; }
    QPushButton *testButton() const { return m_test; }
    QLabel *testStatus() const { return m_testStatus; }

    // Stores what waits for a pause in typing now.
    void saveNow();
    void sendTestEmail();

private:
    QWidget *buildServerCard();
    QWidget *buildLoginCard();
    QWidget *buildHint();
    QWidget *buildTestCard();
    void loadPassword();
    void saveSettings();
    void savePassword(const std::function<void()> &then = {});
    void showTestState();

    SettingsServices m_s;
    QTimer *m_settingsTimer;
    QTimer *m_passwordTimer;
    bool m_passwordEdited = false;
    bool m_testing = false;
    QLineEdit *m_host = nullptr;
    QLineEdit *m_port = nullptr;
    QLabel *m_portError = nullptr;
    QCheckBox *m_tls = nullptr;
    QLineEdit *m_username = nullptr;
    QLineEdit *m_fromName = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_keychainStatus = nullptr;
    QLineEdit *m_testAddress = nullptr;
    QPushButton *m_test = nullptr;
    QLabel *m_testStatus = nullptr;
};

} // namespace tolm
