#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

// Where the running program lies: the image file when started from a packed application image
// ($APPIMAGE; the image itself runs from a private mount under the temporary folder), else the
// executable.
QString applicationLocation();

// The folders a program should not be run from: temporary folders and the downloads folder.
struct UnsafeLocations {
    QStringList temporaryRoots; // each without trailing slash
    QString downloadsFolder;    // the user's (possibly localised) downloads folder, or empty
    static UnsafeLocations ofThisSystem();
};

// True when the program was started from a downloads folder, a temporary folder or an unpacked
// application image. The tests are case-sensitive, like the file system.
bool isSuspiciousAppLocation(const QString &path, const UnsafeLocations &unsafe);

} // namespace tolm
