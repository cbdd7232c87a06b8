#pragma once

#include <QString>

namespace tolm {

// Shows a file in the desktop's file manager.
class FileReveal {
public:
    virtual ~FileReveal() = default;
    // Opens the file manager at the file (selected where the file manager can); the file need not exist.
    virtual void reveal(const QString &path) = 0;
    // How the button that does it reads ("Zobraziť v správcovi súborov").
    virtual QString fileManagerName() const = 0;
};

} // namespace tolm
