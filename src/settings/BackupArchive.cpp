/*
 * Writes backup zip archives and reads single entries back out of them through libzip. Both
 * directions hold the archive in an ArchiveHandle whose deleter discards it, so any early return
 * drops the archive; only a successful zip_close commits, after which the handle is released.
 * Reading goes through openArchive, then copyEntry, which checks the entry's type and claimed size
 * before streaming it while counting bytes. extractDatabase streams into a new file and readEntry
 * into memory, each failure reported as an ArchiveProblem with its detail text through failed.
 */
#include "settings/BackupArchive.h"

#include <QBuffer>
#include <QFile>

#include <zip.h>

#include <memory>
#include <sys/stat.h>

namespace tolm::backup {

namespace {

struct ArchiveCloser {
    // zip_discard frees the handle without writing pending changes, so a failed writeArchive never
    // commits a partial archive.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

QString errorText(zip_error_t *error) { return QString::fromUtf8(zip_error_strerror(error)); }

// zip_open reports failure only as an int code, so it is wrapped in a temporary zip_error_t to get
// its text.
QString openErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = errorText(&error);
    zip_error_fini(&error);
    return text;
}

constexpr zip_uint32_t kCompressionLevel = 6;

// Regular file, rw-r--r--, as a Unix file system sees it.
constexpr zip_uint32_t kRegularFileAttributes = (S_IFREG | 0644u) << 16;

bool isPlainFileName(const QString &name)
{
    // Applied to the archive's own entry name before anything is written. The ".." test also turns
    // away names that merely hold two dots, such as "a..store", and ':' turns away drive-letter
    // paths.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String("..")) && !name.contains(QLatin1Char(':'));
}

// A link, a folder or a device in the entry's file attributes (archives from Unix keep the mode in the
// upper 16 bits; DOS archives mark folders with bit 4).
bool isSpecialEntry(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as special, so the entry is refused rather than taken.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    if (system == ZIP_OPSYS_UNIX) {
        const mode_t mode = attributes >> 16;
        // A Unix mode with no file-type bits is let through; any type other than regular, such as
        // a link or a folder, is not.
        return (mode & S_IFMT) != 0 && !S_ISREG(mode);
    }
    return (attributes & 0x10u) != 0;
}

} // namespace

bool writeArchive(const QString &archive, const QList<ArchiveEntry> &entries, QString *error)
{
    // Every failure removes whatever is at `archive` and sets the reason before returning false.
    const auto fail = [&](const QString &reason) {
        QFile::remove(archive);
        if (error)
            *error = reason;
        return false;
    };
    int code = 0;
    // libzip writes into a temporary file beside the archive and renames it at the end, so the name
    // never stands for a half-written archive; ZIP_TRUNCATE replaces one written in the same second.
    ArchiveHandle zip(zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!zip)
        return fail(openErrorText(code));
    for (const ArchiveEntry &entry : entries) {
        zip_source_t *source = nullptr;
        if (entry.file.isEmpty()) {
            // The bytes stay with `entries` until zip_close has read them.
            source = zip_source_buffer(zip.get(), entry.content.constData(), zip_uint64_t(entry.content.size()), 0);
            if (!source)
                return fail(errorText(zip_get_error(zip.get())));
        } else {
            zip_error_t sourceError;
            zip_error_init(&sourceError);
            source = zip_source_file_create(QFile::encodeName(entry.file).constData(), 0, -1, &sourceError);
            if (!source) {
                const QString reason = errorText(&sourceError);
                zip_error_fini(&sourceError);
                return fail(reason);
            }
            zip_error_fini(&sourceError);
        }
        const zip_int64_t index = zip_file_add(zip.get(), entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A source that zip_file_add did not take is still owned here and must be freed.
            zip_source_free(source);
            return fail(errorText(zip_get_error(zip.get())));
        }
        // zlib's usual level: libzip's own default (the best compression) takes three times as long for
        // an archive hardly smaller.
        if (zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, kCompressionLevel) != 0 ||
            zip_file_set_external_attributes(zip.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             kRegularFileAttributes) != 0)
            return fail(errorText(zip_get_error(zip.get())));
    }
    // After a failed close the handle is still open, so its error can be read, and the
    // ArchiveHandle then discards it.
    if (zip_close(zip.get()) != 0)
        return fail(errorText(zip_get_error(zip.get())));
    (void)zip.release(); // zip_close has freed it
    return true;
}

namespace {

// Checks one entry and copies its bytes to `out`, counting them as they are read.
ArchiveProblem copyEntry(zip_t *zip, zip_uint64_t index, const QString &name, qint64 maxBytes, QIODevice &out,
                         QString *why)
{
    if (isSpecialEntry(zip, index)) {
        *why = name;
        return ArchiveProblem::NotAFile;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, index, 0, &stat) != 0) {
        *why = errorText(zip_get_error(zip));
        return ArchiveProblem::Damaged;
    }
    // The directory's claimed size only lets an oversized entry be refused early; the loop below
    // still counts the real bytes.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(maxBytes)) {
        *why = name;
        return ArchiveProblem::TooLarge;
    }
    EntryHandle entry(zip_fopen_index(zip, index, 0));
    if (!entry) {
        *why = errorText(zip_get_error(zip));
        return ArchiveProblem::Damaged;
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // The size in the archive's directory can lie; what is read is counted.
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (read < 0) {
            *why = errorText(zip_file_get_error(entry.get()));
            return ArchiveProblem::Damaged;
        }
        if (read == 0)
            return ArchiveProblem::None;
        total += read;
        // Checked before writing, so `out` never gets the chunk that crosses the limit. With
        // maxBytes 100000 and 64 KiB reads, the first 65536 bytes are written, the second read
        // brings the total to 131072, and the result is TooLarge.
        if (total > maxBytes) {
            *why = name;
            return ArchiveProblem::TooLarge;
        }
        if (out.write(buffer.constData(), read) != read) {
            *why = out.errorString();
            return ArchiveProblem::WriteFailed;
        }
    }
}

ArchiveProblem failed(ArchiveProblem problem, const QString &why, QString *detail)
{
    if (detail)
        *detail = why;
    return problem;
}

ArchiveHandle openArchive(const QString &archive, QString *why)
{
    int code = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency at open, so a truncated or
    // inconsistent file fails here as Unreadable.
    ArchiveHandle zip(zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip)
        *why = openErrorText(code);
    return zip;
}

} // namespace

ArchiveProblem extractDatabase(const QString &archive, const QString &target, qint64 maxBytes, QString *detail)
{
    QString why;
    ArchiveHandle zip = openArchive(archive, &why);
    if (!zip)
        return failed(ArchiveProblem::Unreadable, why, detail);

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    zip_int64_t found = -1;
    QString name;
    // Stops at the first name ending in ".store" and skips entries whose name cannot be read. If
    // that first match has an unsafe name, no later entry is tried.
    for (zip_int64_t i = 0; i < count && found < 0; ++i) {
        const char *raw = zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString entry = QString::fromUtf8(raw);
        if (entry.endsWith(QLatin1String(".store"))) {
            found = i;
            name = entry;
        }
    }
    if (found < 0)
        return failed(ArchiveProblem::NoDatabase, QString(), detail);
    if (!isPlainFileName(name))
        return failed(ArchiveProblem::UnsafeName, name, detail);

    QFile out(target);
    // NewOnly makes the open fail when `target` already exists, so an existing file is never
    // overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return failed(ArchiveProblem::WriteFailed, out.errorString(), detail);
    ArchiveProblem problem = copyEntry(zip.get(), zip_uint64_t(found), name, maxBytes, out, &why);
    if (problem == ArchiveProblem::None && !out.flush()) {
        why = out.errorString();
        problem = ArchiveProblem::WriteFailed;
    }
    out.close();
    if (problem != ArchiveProblem::None) {
        // A partly written target is removed, so the caller sees either the whole database or no
        // file.
        out.remove();
        return failed(problem, why, detail);
    }
    // On success `detail` gets the entry's name.
    return failed(ArchiveProblem::None, name, detail);
}

ArchiveProblem readEntry(const QString &archive, const QString &name, qint64 maxBytes,
                         std::optional<QByteArray> *content, QString *detail)
{
    // Cleared first, so every failing return leaves `content` empty.
    content->reset();
    QString why;
    ArchiveHandle zip = openArchive(archive, &why);
    if (!zip)
        return failed(ArchiveProblem::Unreadable, why, detail);
    const zip_int64_t index = zip_name_locate(zip.get(), name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    // A missing entry is not an error, and `detail` is left as it was.
    if (index < 0)
        return ArchiveProblem::None;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const ArchiveProblem problem = copyEntry(zip.get(), zip_uint64_t(index), name, maxBytes, out, &why);
    if (problem != ArchiveProblem::None)
        return failed(problem, why, detail);
    *content = out.data();
    return ArchiveProblem::None;
}

} // namespace tolm::backup
