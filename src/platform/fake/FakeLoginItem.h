/*
 * In-memory login item: registerItem and unregisterItem share change(), which counts every call,
 * failing ones included, and while failing leaves the registration as it was and fills the
 * optional error text.
 */
#pragma once

#include "platform/LoginItem.h"

namespace tolm {

// A login item kept in memory; setFailing() makes the next calls fail.
class FakeLoginItem final : public LoginItem {
public:
    bool isRegistered() const override { return m_registered; }
    bool registerItem(QString *error = nullptr) override { return change(true, error); }
    bool unregisterItem(QString *error = nullptr) override { return change(false, error); }

    // Stays in effect for all later calls until it is set back to false.
    void setFailing(bool failing) { m_failing = failing; }
    int calls() const { return m_calls; }

private:
    bool change(bool registered, QString *error)
    {
        ++m_calls;
        if (m_failing) {
            if (error)
                *error = QStringLiteral("login item not available");
            return false;
        }
        m_registered = registered;
        return true;
    }

    bool m_registered = false;
    bool m_failing = false;
    int m_calls = 0;
};

} // namespace tolm
