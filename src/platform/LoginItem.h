#pragma once

#include <QString>

namespace tolm {

// Starting this application when the user logs in.
//
// Main thread; each call returns at once.
class LoginItem {
public:
    virtual ~LoginItem() = default;

    virtual bool isRegistered() const = 0;
    // Registers the application to start at login. Already registered counts as success. On failure
    // returns false and, when `error` is given, puts a human-readable reason there.
    virtual bool registerItem(QString *error = nullptr) = 0;
    // Removes the registration. Not registered counts as success.
    virtual bool unregisterItem(QString *error = nullptr) = 0;
};

} // namespace tolm
