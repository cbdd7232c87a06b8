#pragma once

#include <QString>

namespace tolm {

// An update bundle: a zip of one version folder, "<version>/tolm" and whatever else that version needs.
namespace update_bundle {

struct Unpacked {
    enum class Problem {
        None,
        Damaged,     // not a zip, or an entry that cannot be read (or is not as long as it says)
        UnsafeEntry, // a name that could leave the folder (absolute, "..", "\", …), a link or a device
        TooLarge,    // more bytes or entries than allowed
        NoVersionFolder, // an entry outside the folder named after the version (or no valid version name)
        NoProgram,       // the version folder lacks its program "tolm" as an executable file
        WriteFailed, // the destination could not be written
    };
    Problem problem = Problem::None;
    QString entry;  // the offending entry (UnsafeEntry, Damaged) or the failed path (WriteFailed)
    QString folder; // the unpacked version folder (None)

    bool ok() const { return problem == Problem::None; }
};

constexpr qint64 kMaxEntries = 100000;

// Whether `version` can name a version folder: dotted whole numbers ("1.5", "2.0.1").
bool isVersionName(const QString &version);

// Unpacks `zipFile` into the existing, empty folder `destination` (private to this user). Every entry
// must lie inside the folder "<version>/"; names are checked before anything is written, and sizes are
// counted while reading, against `maxBytes` in all. Files keep only their executable bit; links and
// special files are refused. The version folder must hold the program "tolm" as an executable file.
Unpacked unpack(const QString &zipFile, const QString &destination, const QString &version, qint64 maxBytes);

} // namespace update_bundle
} // namespace tolm
