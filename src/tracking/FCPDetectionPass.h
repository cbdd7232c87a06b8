#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

class OpenFileSource;
class WindowSystem;

// What one detection pass over Final Cut Pro needs; everything is read on a worker thread.
struct FCPPassInput {
    const WindowSystem *windows = nullptr;
    const OpenFileSource *openFiles = nullptr;
    QString preferencesFile;      // Final Cut Pro's preference file with the open libraries
    std::optional<qint64> fcpPid; // Final Cut Pro's process at the start of the pass
    double nowSeconds = 0;        // seconds since 1970, for the age of open event files
};

// What the pass found, to be published on the main thread in this order.
struct FCPPassResult {
    QStringList libraryPaths;
    std::optional<QString> windowTitleText;  // new text of the window-title diagnostic, if the route wrote one
    std::optional<QString> candidatesText;   // new text of the open-file diagnostic, if the route ran to the end
    bool noLibrary = false;                  // no route gave a name and no library is open: clear the names
    std::optional<QString> projectName;      // published name (composed), when a route gave one
    std::optional<QString> eventName;        // its library
    QString method;                          // the route that gave the result (or the no-library text)
};

// One detection pass: the open libraries, then the routes from the window titles down to the first open
// library's name, stopping at the first that gives a name.
FCPPassResult runFCPDetectionPass(const FCPPassInput &input);

} // namespace tolm
