#include "settings/BackupArchive.h"

#include <QFile>

#include <zip.h>

#include <memory>
#include <sys/stat.h>

namespace tolm::backup {

namespace {

struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

QString errorText(zip_error_t *error) { return QString::fromUtf8(zip_error_strerror(error)); }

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
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String("..")) && !name.contains(QLatin1Char(':'));
}

// A link, a folder or a device in the entry's file attributes (archives from Unix keep the mode in the
// upper 16 bits; DOS archives mark folders with bit 4).
bool isSpecialEntry(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    if (system == ZIP_OPSYS_UNIX) {
        const mode_t mode = attributes >> 16;
        return (mode & S_IFMT) != 0 && !S_ISREG(mode);
    }
    return (attributes & 0x10u) != 0;
}

} // namespace

bool writeArchive(const QString &archive, const QString &file, const QString &entryName, QString *error)
{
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
    zip_error_t sourceError;
    zip_error_init(&sourceError);
    zip_source_t *source = zip_source_file_create(QFile::encodeName(file).constData(), 0, -1,
                                                  &sourceError);
    if (!source) {
        const QString reason = errorText(&sourceError);
        zip_error_fini(&sourceError);
        return fail(reason);
    }
    zip_error_fini(&sourceError);
    const zip_int64_t index = zip_file_add(zip.get(), entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return fail(errorText(zip_get_error(zip.get())));
    }
    // zlib's usual level: libzip's own default (the best compression) takes three times as long for an
    // archive hardly smaller.
    if (zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, kCompressionLevel) != 0 ||
        zip_file_set_external_attributes(zip.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, kRegularFileAttributes) !=
            0)
        return fail(errorText(zip_get_error(zip.get())));
    if (zip_close(zip.get()) != 0)
        return fail(errorText(zip_get_error(zip.get())));
    (void)zip.release(); // zip_close has freed it
    return true;
}

ArchiveProblem extractDatabase(const QString &archive, const QString &target, qint64 maxBytes, QString *detail)
{
    const auto fail = [&](ArchiveProblem problem, const QString &why) {
        if (detail)
            *detail = why;
        return problem;
    };
    int code = 0;
    ArchiveHandle zip(zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip)
        return fail(ArchiveProblem::Unreadable, openErrorText(code));

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    zip_int64_t found = -1;
    QString name;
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
        return fail(ArchiveProblem::NoDatabase, QString());
    const auto index = zip_uint64_t(found);
    if (!isPlainFileName(name))
        return fail(ArchiveProblem::UnsafeName, name);
    if (isSpecialEntry(zip.get(), index))
        return fail(ArchiveProblem::NotAFile, name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), index, 0, &stat) != 0)
        return fail(ArchiveProblem::Damaged, errorText(zip_get_error(zip.get())));
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(maxBytes))
        return fail(ArchiveProblem::TooLarge, name);

    EntryHandle entry(zip_fopen_index(zip.get(), index, 0));
    if (!entry)
        return fail(ArchiveProblem::Damaged, errorText(zip_get_error(zip.get())));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(ArchiveProblem::WriteFailed, out.errorString());
    const auto abandon = [&](ArchiveProblem problem, const QString &why) {
        out.close();
        out.remove();
        return fail(problem, why);
    };
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // The size in the archive's directory can lie; what is read is counted.
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (read < 0)
            return abandon(ArchiveProblem::Damaged, errorText(zip_file_get_error(entry.get())));
        if (read == 0)
            break;
        total += read;
        if (total > maxBytes)
            return abandon(ArchiveProblem::TooLarge, name);
        if (out.write(buffer.constData(), read) != read)
            return abandon(ArchiveProblem::WriteFailed, out.errorString());
    }
    if (!out.flush())
        return abandon(ArchiveProblem::WriteFailed, out.errorString());
    out.close();
    if (detail)
        *detail = name;
    return ArchiveProblem::None;
}

} // namespace tolm::backup
