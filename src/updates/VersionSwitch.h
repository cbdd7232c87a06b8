#pragma once

#include <QString>

namespace tolm {

struct InstallLayout;

// Puts an unpacked version folder in place and points the program link at it.
namespace version_switch {

// Moves `staged` (an unpacked version folder on the same file system as the installed versions) to
// "<versions>/<version>" and then replaces the link "<prefix>/bin/tolm" in one rename by a new link to
// that version's program. The running version's folder is never touched, so it stays for a rollback.
// Returns an empty text on success, else why it failed; after a failure the link still names the
// running version and the new folder has been taken away again.
QString install(const InstallLayout &layout, const QString &staged, const QString &version);

// Points the program link at the program of `versionFolder` in one rename. Empty text on success.
QString pointLinkAt(const InstallLayout &layout, const QString &versionFolder);

} // namespace version_switch
} // namespace tolm
