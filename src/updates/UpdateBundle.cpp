/*
 * Unpacks an update zip with libzip in two passes. The first pass checks every entry's name, Unix
 * mode, place under "<version>/" and declared size, and refuses the whole bundle on the first
 * problem before any file is written. The second pass creates folders and files, counts the bytes
 * actually decompressed against the same limit and compares each file with its declared size. On
 * failure, whatever was already written stays in the destination.
 */
#include "updates/UpdateBundle.h"

#include "updates/InstallLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace tolm::update_bundle {

namespace {

// With these deleters, unique_ptr closes the archive and each open entry on every return path;
// zip_discard closes without writing anything back.
struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};

// What the first pass learns about an entry, kept for the second; size stays empty when the
// archive gives none.
struct Entry {
    zip_uint64_t index = 0;
    QString relative; // below the destination, without a trailing "/"
    bool folder = false;
    bool executable = false;
    std::optional<zip_uint64_t> size;
};

// Builds a failed result; folder stays empty.
Unpacked problem(Unpacked::Problem kind, const QString &entry = QString())
{
    Unpacked result;
    result.problem = kind;
    result.entry = entry;
    return result;
}

// A name that stays inside the destination: relative, "/" as the only separator, no empty, "." or
// ".." piece, no control characters.
bool isSafeName(const QString &name, bool folder)
{
    // Absolute names and backslashes are refused, since either could place a file outside the
    // destination.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : name) {
        // Refuses every control character below 0x20, and DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    // A folder's trailing "/" is dropped first; a name like "a//" then still fails on its empty
    // piece.
    const QString body = folder ? name.chopped(1) : name;
    if (body.isEmpty())
        return false;
    // "1.0/tolm" passes; "1.0/../x", "1.0//x" and "./1.0/tolm" fail.
    for (const QString &piece : body.split(QLatin1Char('/'))) {
        if (piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

bool isVersionName(const QString &version)
{
    // One to six dot-separated groups of one to nine digits: "1.5" and "2.0.1" match, while "1.",
    // "v1" and seven groups do not. The expression is compiled once.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,5}$"));
    return pattern.match(version).hasMatch();
}

Unpacked unpack(const QString &zipFile, const QString &destination, const QString &version, qint64 maxBytes)
{
    // The version becomes both a folder name and the prefix every entry must carry, so it is
    // checked before the archive is opened.
    if (!isVersionName(version))
        return problem(Unpacked::Problem::NoVersionFolder, version);

    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> zip(
        zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip)
        return problem(Unpacked::Problem::Damaged);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0)
        return problem(Unpacked::Problem::Damaged);
    // Refused before a single name is read.
    if (count > kMaxEntries)
        return problem(Unpacked::Problem::TooLarge);

    // Every name and kind is checked before the first byte is written.
    const QString top = version + QLatin1Char('/');
    const QString program = top + QLatin1String(InstallLayout::kProgramName);
    QList<Entry> entries;
    qint64 declared = 0;
    bool hasProgram = false;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        // libzip returns the name in UTF-8, guessing the encoding it was stored in.
        const char *raw = zip_get_name(zip.get(), index, ZIP_FL_ENC_GUESS);
        if (!raw)
            return problem(Unpacked::Problem::Damaged);
        const QString name = QString::fromUtf8(raw);
        Entry entry;
        entry.index = index;
        entry.folder = name.endsWith(QLatin1Char('/'));
        if (!isSafeName(name, entry.folder))
            return problem(Unpacked::Problem::UnsafeEntry, name);

        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip.get(), index, 0, &system, &attributes) != 0)
            return problem(Unpacked::Problem::Damaged, name);
        // Only entries made on Unix carry a mode in the upper 16 bits of the external attributes;
        // other entries keep executable false and are judged by their name alone.
        if (system == ZIP_OPSYS_UNIX) {
            const mode_t mode = mode_t(attributes >> 16);
            const mode_t type = mode & S_IFMT;
            // Type 0 (none recorded) is let through; links, devices, fifos and sockets are
            // refused.
            if (type != 0 && type != S_IFREG && type != S_IFDIR)
                return problem(Unpacked::Problem::UnsafeEntry, name);
            // A directory mode must go with a trailing "/", and a file mode must not.
            if ((type == S_IFDIR) != entry.folder && type != 0)
                return problem(Unpacked::Problem::UnsafeEntry, name);
            // Only the owner's execute bit is read; on writing, every execute bit follows it.
            entry.executable = (mode & S_IXUSR) != 0;
        }
        entry.relative = entry.folder ? name.chopped(1) : name;
        // With version "1.4", "1.4" and "1.4/bin/x" pass, while "1.40/x" fails because top
        // includes the slash.
        if (entry.relative != version && !entry.relative.startsWith(top))
            return problem(Unpacked::Problem::NoVersionFolder, name);
        // The version folder itself may appear only as a folder entry, never as a file named
        // "1.4".
        if (entry.relative == version && !entry.folder)
            return problem(Unpacked::Problem::NoVersionFolder, name);

        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip.get(), index, 0, &stat) != 0)
            return problem(Unpacked::Problem::Damaged, name);
        // Declared sizes are only a first filter; the second pass counts the real bytes.
        if (stat.valid & ZIP_STAT_SIZE) {
            entry.size = stat.size;
            // Each size is checked alone before it is added, so the running sum stays below twice
            // maxBytes and the cast to qint64 keeps its value.
            if (stat.size > zip_uint64_t(maxBytes))
                return problem(Unpacked::Problem::TooLarge, name);
            declared += qint64(stat.size);
            if (declared > maxBytes)
                return problem(Unpacked::Problem::TooLarge, name);
        }
        // Only an executable regular file exactly at "<version>/tolm" counts, which needs a Unix
        // mode, since executable is otherwise false.
        if (!entry.folder && entry.relative == program && entry.executable)
            hasProgram = true;
        entries.append(entry);
    }
    if (!hasProgram)
        return problem(Unpacked::Problem::NoProgram, program);

    const QDir root(destination);
    qint64 written = 0;
    // One 64 KiB buffer is reused for every entry.
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    // Entries are handled in archive order; a file may come before its folder entry, hence mkpath
    // on its parent below.
    for (const Entry &entry : std::as_const(entries)) {
        const QString target = root.filePath(entry.relative);
        if (entry.folder) {
            // mkpath also succeeds when the folder exists, so repeated folder entries do no harm.
            if (!root.mkpath(entry.relative))
                return problem(Unpacked::Problem::WriteFailed, target);
            continue;
        }
        if (!root.mkpath(QFileInfo(entry.relative).path()))
            return problem(Unpacked::Problem::WriteFailed, target);
        // Opening decompresses the entry; a failure here counts as a damaged archive.
        std::unique_ptr<zip_file_t, EntryCloser> source(zip_fopen_index(zip.get(), entry.index, 0));
        if (!source)
            return problem(Unpacked::Problem::Damaged, entry.relative);
        QFile out(target);
        // A name that appears twice is refused here: nothing is overwritten.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return problem(QFileInfo::exists(target) ? Unpacked::Problem::UnsafeEntry : Unpacked::Problem::WriteFailed,
                           entry.relative);
        qint64 entryBytes = 0;
        for (;;) {
            const zip_int64_t read = zip_fread(source.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (read < 0)
                return problem(Unpacked::Problem::Damaged, entry.relative);
            if (read == 0)
                break;
            entryBytes += read;
            written += read;
            // Real decompressed bytes count, so declared sizes that lie cannot get past the limit:
            // the read that takes the total over maxBytes ends the unpack.
            if (written > maxBytes)
                return problem(Unpacked::Problem::TooLarge, entry.relative);
            if (out.write(buffer.constData(), read) != read)
                return problem(Unpacked::Problem::WriteFailed, target);
        }
        // A file shorter or longer than its declared size counts as damaged; without a declared
        // size this check is skipped.
        if (entry.size && zip_uint64_t(entryBytes) != *entry.size)
            return problem(Unpacked::Problem::Damaged, entry.relative);
        // Permissions are set from scratch, rw-r--r-- or rwxr-xr-x; every other mode bit from the
        // archive is dropped.
        const QFileDevice::Permissions readable =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const QFileDevice::Permissions runnable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        // Flushing first makes write errors surface as WriteFailed before the file is closed.
        if (!out.flush() || !out.setPermissions(entry.executable ? readable | runnable : readable))
            return problem(Unpacked::Problem::WriteFailed, target);
        out.close();
    }

    Unpacked result;
    // On success the result is "<destination>/<version>".
    result.folder = root.filePath(version);
    return result;
}

} // namespace tolm::update_bundle
