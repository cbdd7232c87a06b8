#pragma once

#include "platform/FileReveal.h"

namespace tolm::linux_platform {

// Shows a file through the freedesktop FileManager1 interface (the file selected in its folder); where
// no file manager answers on the session bus, the folder is opened with the desktop's default handler.
class FreedesktopFileReveal : public FileReveal {
public:
    void reveal(const QString &path) override;
    QString fileManagerName() const override;
};

} // namespace tolm::linux_platform
