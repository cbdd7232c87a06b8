#pragma once

#include <QString>

namespace tolm::linux_platform {

// What a Linux desktop tells about an application: the WM_CLASS of its windows, the desktop-file id some
// toolkits publish, and the executable of its process.
struct ApplicationTraits {
    QString instanceName;   // WM_CLASS, first part
    QString className;      // WM_CLASS, second part
    QString applicationId;  // desktop-file id (with or without ".desktop"), when the window tells it
    QString executable;     // file name of the process's executable
};

// The identity a running application reports: a reverse-DNS identifier and a display name.
struct ApplicationIdentity {
    QString bundleId;
    QString name;

    bool operator==(const ApplicationIdentity &) const = default;
};

// Maps the Linux builds (and Wine-run Windows builds) of well-known applications to the identifiers and
// names those applications have elsewhere, so that one detection table serves every platform: Blender
// reports "org.blenderfoundation.blender", Google Chrome "com.google.Chrome", and so on. An application
// the table does not know keeps its own identity: its desktop-file id, else its WM_CLASS class, else
// its executable; an application without any of these has an empty identity.
ApplicationIdentity identifyApplication(const ApplicationTraits &traits);

} // namespace tolm::linux_platform
