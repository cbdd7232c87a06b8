#pragma once

#include <QString>

namespace tolm {

class LoginItem;
class Preferences;

// Launch at login follows the user's choice. The choice is kept under "launchAtLogin" (true until the
// user switches it off in the onboarding or the settings); at every start the login item is
// registered again only while the choice is on, so that a user who switched it off stays switched off.
class LoginItemPolicy {
public:
    static constexpr const char *kChoiceKey = "launchAtLogin";

    LoginItemPolicy(LoginItem &item, Preferences &preferences) : m_item(item), m_preferences(preferences) {}

    bool userWantsLaunchAtLogin() const;
    // At start-up: registers (or refreshes) the login item while the user wants it; otherwise leaves
    // the system's state alone. A failure is logged and otherwise ignored.
    void applyAtStartup();
    // The user flipped a launch-at-login switch: remembers the choice and registers or unregisters now.
    // Returns why the system's entry could not be changed (empty when it was).
    QString setEnabledByUser(bool enabled);

private:
    LoginItem &m_item;
    Preferences &m_preferences;
};

} // namespace tolm
