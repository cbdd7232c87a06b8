/*
 * Builds a zip archive entirely in memory with libzip: an empty growable buffer source is opened
 * as a truncated archive, each entry is added as a deflate-compressed regular file with the given
 * time, and zip_close writes the finished archive into the buffer, whose bytes readAll then copies
 * out. The two unique_ptr handles free the buffer or discard the unwritten archive on every early
 * return, and every failure goes through fail, which logs it and hands back empty bytes.
 */
#include "invoicing/list/MemoryZip.h"

#include <QLoggingCategory>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

Q_LOGGING_CATEGORY(lcMemoryZip, "tolm.documents.zip")

namespace tolm {

namespace {

// Unix mode of a regular file with rw-r--r-- permissions, shifted into the high 16 bits, where zip
// external attributes carry Unix modes.
constexpr zip_uint32_t kRegularFileAttributes = (S_IFREG | 0644u) << 16;

struct SourceFree {
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
using SourceHandle = std::unique_ptr<zip_source_t, SourceFree>;

struct ArchiveDiscard {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveDiscard>;

QString errorText(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// Logs the reason, copies it into error only when the caller passed one, and returns empty bytes,
// so that each failure path can end in return fail(...).
QByteArray fail(QString *error, const QString &reason)
{
    qCWarning(lcMemoryZip) << "the zip archive could not be made:" << reason;
    if (error)
        *error = reason;
    return {};
}

// Reads the whole content of a finished in-memory source.
QByteArray readAll(zip_source_t *source, QString *error)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return fail(error, errorText(zip_source_error(source)));
    if (zip_source_open(source) != 0)
        return fail(error, errorText(zip_source_error(source)));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    // A single read must deliver the whole stat size; a short or failed read counts as failure.
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read < 0 || zip_uint64_t(read) != stat.size)
        return fail(error, errorText(zip_source_error(source)));
    return bytes;
}

} // namespace

QByteArray zipInMemory(const QList<ZipEntry> &entries, const QDateTime &modified, QString *error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    SourceHandle buffer(zip_source_buffer_create(nullptr, 0, 0, &zipError));
    if (!buffer) {
        const QString reason = errorText(&zipError);
        zip_error_fini(&zipError);
        return fail(error, reason);
    }
    ArchiveHandle archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &zipError));
    if (!archive) {
        const QString reason = errorText(&zipError);
        zip_error_fini(&zipError);
        return fail(error, reason);
    }
    zip_error_fini(&zipError);
    // The archive now uses the buffer; keep it alive past zip_close, which writes into it.
    zip_source_keep(buffer.get());

    for (const ZipEntry &entry : entries) {
        // libzip copies nothing: the entry's bytes are kept alive by `entries` until zip_close.
        zip_source_t *data = zip_source_buffer(archive.get(), entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        if (!data)
            return fail(error, errorText(zip_get_error(archive.get())));
        const zip_int64_t index =
            zip_file_add(archive.get(), entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // When zip_file_add fails, the archive has not taken the data source, so it is freed
            // here.
            zip_source_free(data);
            return fail(error, errorText(zip_get_error(archive.get())));
        }
        const auto at = zip_uint64_t(index);
        if (zip_set_file_compression(archive.get(), at, ZIP_CM_DEFLATE, 0) != 0 ||
            zip_file_set_external_attributes(archive.get(), at, 0, ZIP_OPSYS_UNIX, kRegularFileAttributes) != 0 ||
            zip_file_set_mtime(archive.get(), at, time_t(modified.toSecsSinceEpoch()), 0) != 0)
            return fail(error, errorText(zip_get_error(archive.get())));
    }
    if (zip_close(archive.get()) != 0)
        return fail(error, errorText(zip_get_error(archive.get())));
    (void)archive.release(); // zip_close has freed it
    return readAll(buffer.get(), error);
}

} // namespace tolm
