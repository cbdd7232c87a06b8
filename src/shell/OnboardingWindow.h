#pragma once

#include "shell/OnboardingFlow.h"
#include "shell/WindowAccessNotice.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tolm {

class SwitchWidget;
class SymbolWidget;

// What the onboarding needs from the rest of the application.
struct OnboardingEnvironment {
    std::function<WindowAccess()> windowAccess;          // can other applications' windows be read, and why not
    bool launchAtLogin = true;                           // the user's stored choice, shown by the switch
    std::function<void(bool)> setLaunchAtLogin;          // the user flipped the launch-at-login switch
    QString currencySymbol = QStringLiteral("€");        // of the working currency
    std::function<void(std::optional<double>)> finished; // the rate to store (if any); onboarding done
};

// The three-step welcome wizard in its own small window.
class OnboardingWindow : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingWindow(OnboardingEnvironment environment, QWidget *parent = nullptr);

    const OnboardingFlow &flow() const { return m_flow; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    SwitchWidget *launchSwitch() const { return m_switch; }
    QLineEdit *rateField() const { return m_rate; }
    QString accessText() const;
    QString accessHintText() const; // empty while hidden
    QList<bool> capsules() const;

private:
    void goBack();
    void goNext();
    void refresh();
    QWidget *buildAccessControl();
    QWidget *buildLaunchControl();
    QWidget *buildRateControl();

    OnboardingEnvironment m_env;
    OnboardingFlow m_flow;
    QList<QWidget *> m_capsules;
    SymbolWidget *m_icon;
    QLabel *m_title;
    QLabel *m_text;
    QStackedWidget *m_controls;
    SymbolWidget *m_accessIcon = nullptr;
    QLabel *m_accessLabel = nullptr;
    QLabel *m_accessHint = nullptr;
    SwitchWidget *m_switch = nullptr;
    QLineEdit *m_rate = nullptr;
    QPushButton *m_back;
    QPushButton *m_next;
};

} // namespace tolm
