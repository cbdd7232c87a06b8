/*
 * Builds and inspects zip archives for tests through libzip. writeZip creates an archive from
 * entries and stores each entry's Unix mode in its external attributes. zipEntryNames and zipEntry
 * read an archive back. declareEntrySize patches the unpacked-size field in an entry's headers in
 * place, so the entry claims a size other than its real one.
 */
#include "support/ZipFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <zip.h>

namespace tolm::test {

void writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    int code = 0;
    // ZIP_TRUNCATE replaces any existing archive at path.
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // The gtest assertions return from this function on failure and mark the running test failed.
    ASSERT_TRUE(zip) << "cannot create " << path.toStdString();
    for (const ZipEntry &entry : entries) {
        zip_int64_t index = -1;
        // File-type bits equal to the directory type make a directory entry, and its content is
        // ignored.
        if ((entry.unixMode & 0170000) == 040000) {
            index = zip_dir_add(zip, entry.name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip keeps the buffer until the archive is closed, and frees it then (an empty entry
            // needs none: libzip would not free a buffer of no length).
            char *copy = nullptr;
            if (!entry.content.isEmpty()) {
                copy = static_cast<char *>(malloc(size_t(entry.content.size())));
                memcpy(copy, entry.content.constData(), size_t(entry.content.size()));
            }
            // The last argument tells libzip to free the copy; it is zero for the null buffer of
            // an empty entry.
            zip_source_t *source = zip_source_buffer(zip, copy, zip_uint64_t(entry.content.size()), copy ? 1 : 0);
            index = zip_file_add(zip, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        }
        ASSERT_GE(index, 0) << zip_strerror(zip);
        // The Unix mode takes the upper 16 bits of the external attributes: 0100644 is stored as
        // 0100644 << 16.
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, entry.unixMode << 16);
    }
    // Closing writes the archive; nothing reaches disk before this.
    ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

QStringList zipEntryNames(const QString &path)
{
    QStringList names;
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    // An archive that cannot be opened yields no names.
    if (!zip)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        names << QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0));
    zip_discard(zip);
    return names;
}

QByteArray zipEntry(const QString &path, const QString &name)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return {};
    QByteArray content;
    // A missing entry, an unreadable archive and an empty entry all give an empty result.
    if (zip_file_t *file = zip_fopen(zip, name.toUtf8().constData(), 0)) {
        char buffer[65536];
        zip_int64_t read = 0;
        // Reads in 64 KiB pieces until zip_fread returns 0 at the end or a negative value on
        // error.
        while ((read = zip_fread(file, buffer, sizeof buffer)) > 0)
            content.append(buffer, read);
        zip_fclose(file);
    }
    zip_discard(zip);
    return content;
}

bool declareEntrySize(const QString &path, const QString &name, quint32 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray wanted = name.toUtf8();
    // A header names its entry after a fixed part: 30 bytes in a local header, 46 in the central
    // directory; the name's length sits at 26 and 28, the size once unpacked at 22 and 24.
    struct Header {
        QByteArray signature;
        int fixed;
        int nameLength;
        int size;
    };
    const Header headers[] = {{QByteArray("PK\x03\x04", 4), 30, 26, 22}, {QByteArray("PK\x01\x02", 4), 46, 28, 24}};
    int changed = 0;
    for (const Header &header : headers) {
        // Every occurrence of the signature is checked, and the search resumes past its four
        // bytes.
        for (qsizetype at = bytes.indexOf(header.signature); at >= 0; at = bytes.indexOf(header.signature, at + 4)) {
            // A header cut off by the end of the file stops the search for that kind.
            if (at + header.fixed > bytes.size())
                break;
            const quint16 length = qFromLittleEndian<quint16>(bytes.constData() + at + header.nameLength);
            // An occurrence whose name differs, such as a signature found inside file data, is
            // skipped.
            if (bytes.mid(at + header.fixed, length) != wanted)
                continue;
            // Only the size field changes; the compressed data and checksum stay as they are.
            qToLittleEndian<quint32>(size, bytes.data() + at + header.size);
            ++changed;
        }
    }
    // Nothing is written unless exactly two headers matched, as one entry's local and central
    // headers do.
    if (changed != 2)
        return false;
    file.seek(0);
    // The patched bytes keep the file's length, so writing from the start replaces every byte.
    return file.write(bytes) == bytes.size();
}

} // namespace tolm::test
