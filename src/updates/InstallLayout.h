#pragma once

#include <QString>

namespace tolm {

// Where and how this copy of the program is installed.
//
// An installation for the user (`make install`, PREFIX defaults to ~/.local) keeps every version in a
// folder of its own and points one link at the current one:
//
//   <prefix>/lib/tolm/<version>/tolm        the program of that version
//   <prefix>/bin/tolm -> ../lib/tolm/<version>/tolm
//   <prefix>/share/applications/tolm.desktop, <prefix>/share/icons/hicolor/…/apps/tolm.*
//
// An update unpacks the new version beside the others and switches the link in one rename, so the
// link always names a whole version; the old version stays for a rollback.
struct InstallLayout {
    enum class Kind {
        Replaceable,    // a version folder under <prefix>/lib/tolm with a writable link: can be updated
        NotInstalled,   // run from a build folder or an unpacked archive: nothing to replace
        PackageManaged, // owned by the system's package manager (or a sandbox format): never replaced
        ReadOnly,       // installed in a place this user cannot write
    };

    Kind kind = Kind::NotInstalled;
    QString prefix;         // <prefix>, when the program lies in a version folder
    QString versionsFolder; // <prefix>/lib/tolm
    QString currentFolder;  // <prefix>/lib/tolm/<version>
    QString link;           // <prefix>/bin/tolm

    static constexpr const char *kProgramName = "tolm";

    // The layout around the program file `program` (the resolved path of the running executable).
    static InstallLayout ofProgram(const QString &program);
    // The layout of the running program.
    static InstallLayout ofThisProgram();

    bool canReplace() const { return kind == Kind::Replaceable; }
    // What to start to run the current version: the link of an installation (so that a login item or a
    // restart follows updates), else the running program itself.
    QString programToStart() const;
    // The program inside a version folder of this layout.
    QString programIn(const QString &versionFolder) const;
    // The version folder that holds `version`.
    QString folderOf(const QString &version) const;
};

} // namespace tolm
