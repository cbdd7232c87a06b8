/*
 * Checks how library paths are pulled out of Final Cut Pro's preference file.
 * resolveLibraryBookmark is tested on single bookmark blobs, and activeLibraryPaths on whole
 * property lists written with libplist in binary and XML form. Bookmarks are built two ways: as a
 * little-endian structure whose table of contents points at a list of path components, and as
 * loose bytes that merely contain the path text among unprintable bytes.
 */
#include "DetectionPrinters.h"
#include "tracking/FCPPreferences.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

#include <plist/plist.h>

using namespace tolm;

namespace {

// Appends value as four little-endian bytes, the byte order used throughout the bookmark
// structure.
void appendWord(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// A bookmark in the system's binary layout that records `path` as its list of components, with a few
// other items around it as real bookmarks have.
QByteArray structuredBookmark(const QString &path)
{
    QByteArray data;
    appendWord(data, 0); // offset of the table of contents, filled in below
    QList<quint32> componentOffsets;
    // Each component becomes an item made of a length word, a type word and its UTF-8 bytes,
    // padded to a multiple of four. Its offset is counted from the start of the data section, as
    // every other offset here is.
    for (const QString &component : path.split(u'/', Qt::SkipEmptyParts)) {
        const QByteArray utf8 = component.toUtf8();
        componentOffsets.append(quint32(data.size()));
        appendWord(data, quint32(utf8.size()));
        appendWord(data, 0x0101);
        data.append(utf8);
        while (data.size() % 4)
            data.append('\0');
    }
    const quint32 other = quint32(data.size());
    appendWord(data, 8);
    appendWord(data, 0x0303);
    appendWord(data, 42);
    appendWord(data, 0);
    const quint32 list = quint32(data.size());
    // The list item's length is four bytes per component, and the offset of each component item
    // follows.
    appendWord(data, quint32(componentOffsets.size() * 4));
    appendWord(data, 0x0601);
    for (quint32 offset : componentOffsets)
        appendWord(data, offset);
    const quint32 toc = quint32(data.size());
    // The table of contents holds header words, an entry count of 2, then two entries of three
    // words each: a key, an item offset and zero. The entries point at the other item and at the
    // component list.
    appendWord(data, 2 * 12 + 12);
    appendWord(data, 0xfffffffe);
    appendWord(data, 1);
    appendWord(data, 0);
    appendWord(data, 2);
    for (quint32 entry : {0x1005u, other, 0u, 0x1004u, list, 0u})
        appendWord(data, entry);
    // The table's offset is only known at this point, so it is written over the placeholder word
    // at the start of the data.
    qToLittleEndian(toc, data.data());

    // The header holds the magic, the total length, a fixed word, and 48 as the offset of the data
    // section. Zero padding takes it from the 16 written bytes to exactly 48.
    QByteArray bookmark("book");
    appendWord(bookmark, quint32(48 + data.size()));
    appendWord(bookmark, 0x10040000);
    appendWord(bookmark, 48);
    bookmark.append(QByteArray(48 - bookmark.size(), '\0'));
    return bookmark + data;
}

// Bytes that are no bookmark structure but hold `text` between unprintable bytes.
QByteArray bytesAround(const QByteArray &text)
{
    // The prefix and suffix put unprintable bytes right around the text. Printable runs such as
    // "short" and " trailing" are also present, and they must not be mistaken for paths.
    return QByteArray("\x01\x02\x03short\x00\x04", 10) + text + QByteArray("\x00\x7f trailing", 11);
}

enum class Format { Binary, Xml };

// Writes a preference file whose "FFActiveLibraries" holds `items` (built by the caller with libplist).
void writePreferences(const QString &file, plist_t libraries, Format format)
{
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "FFLastCheckedVersion", plist_new_string("10.7"));
    if (libraries)
        plist_dict_set_item(root, "FFActiveLibraries", libraries);
    char *bytes = nullptr;
    uint32_t length = 0;
    if (format == Format::Binary)
        plist_to_bin(root, &bytes, &length);
    else
        plist_to_xml(root, &bytes, &length);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes, length);
    if (format == Format::Binary)
        plist_to_bin_free(bytes);
    else
        plist_to_xml_free(bytes);
    plist_free(root);
}

plist_t dataList(const QList<QByteArray> &items)
{
    plist_t list = plist_new_array();
    for (const QByteArray &item : items)
        plist_array_append_item(list, plist_new_data(item.constData(), uint64_t(item.size())));
    return list;
}

} // namespace

TEST(FCPPreferences, BookmarkPaths)
{
    struct Row {
        const char *name;
        QByteArray bookmark;
        std::optional<QString> path;
    };
    // A file address is percent-decoded to a plain path, while an escape that is malformed or
    // decodes to invalid UTF-8 leaves the whole run as it was. When several runs qualify, the last
    // one wins. The truncated row keeps 70 bytes, the 48-byte header and 22 data bytes, so the
    // table-of-contents offset points past the end and no library suffix is left in the bytes.
    const Row rows[] = {
        {"structured", structuredBookmark(QStringLiteral("/Volumes/Disk/Client A.fcpbundle")),
         QStringLiteral("/Volumes/Disk/Client A.fcpbundle")},
        {"structured, non-ASCII", structuredBookmark(QStringLiteral("/Users/zoz/Svadba Čierna.fcpbundle")),
         QStringLiteral("/Users/zoz/Svadba Čierna.fcpbundle")},
        {"file address", bytesAround("file:///Volumes/Disk/My%20Library.fcpbundle"),
         QStringLiteral("/Volumes/Disk/My Library.fcpbundle")},
        {"plain path", bytesAround("/Users/zoz/Old.fcplibrary"), QStringLiteral("/Users/zoz/Old.fcplibrary")},
        {"bad escape keeps the run", bytesAround("file:///Volumes/A%ZZ.fcpbundle"),
         QStringLiteral("file:///Volumes/A%ZZ.fcpbundle")},
        {"escape that is no UTF-8 keeps the run", bytesAround("file:///Volumes/A%FF.fcpbundle"),
         QStringLiteral("file:///Volumes/A%FF.fcpbundle")},
        {"last candidate wins",
         bytesAround("/Users/zoz/First.fcpbundle") + bytesAround("/Users/zoz/Second.fcpbundle"),
         QStringLiteral("/Users/zoz/Second.fcpbundle")},
        {"other runs are passed over", bytesAround("see /Users/zoz/A.fcpbundle"), std::nullopt},
        {"short runs do not count", bytesAround("/a.fcpbund") + bytesAround("/x.fcpbundle"),
         QStringLiteral("/x.fcpbundle")},
        {"structure without a library falls back to the bytes",
         structuredBookmark(QStringLiteral("/Users/zoz/Movies")) + bytesAround("/Volumes/B/Lib.fcpbundle"),
         QStringLiteral("/Volumes/B/Lib.fcpbundle")},
        {"truncated structure", structuredBookmark(QStringLiteral("/Volumes/Disk/Client A.fcpbundle")).left(70),
         std::nullopt},
        {"nothing", QByteArray("\x00\x01", 2), std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(resolveLibraryBookmark(row.bookmark), row.path) << row.name;
}

TEST(FCPPreferences, ReadsBinaryAndXmlPreferenceFiles)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString first = home.filePath(QStringLiteral("Movies/Client A.fcpbundle"));
    const QString second = home.filePath(QStringLiteral("Disk/My Library.fcpbundle"));
    QDir().mkpath(first);
    QDir().mkpath(second);
    // The second library is given as a file address, with spaces percent-encoded and slashes kept,
    // set among loose bytes.
    QByteArray secondAddress = QByteArray("file://") + QUrl::toPercentEncoding(second, "/");
    const QString file = fcpPreferencesPath(home.path());
    EXPECT_TRUE(file.endsWith(
        QStringLiteral("/Library/Containers/com.apple.FinalCut/Data/Library/Preferences/com.apple.FinalCut.plist")));

    for (Format format : {Format::Binary, Format::Xml}) {
        const char *name = format == Format::Binary ? "binary" : "xml";
        // The bookmark to Gone.fcpbundle, which was never created, drops out, while the repeated
        // first library is kept, so order and duplicates carry through.
        writePreferences(file,
                         dataList({structuredBookmark(first), bytesAround(secondAddress),
                                   structuredBookmark(home.filePath(QStringLiteral("Gone.fcpbundle"))),
                                   structuredBookmark(first)}),
                         format);
        EXPECT_EQ(activeLibraryPaths(file), (QStringList{first, second, first})) << name;
    }
}

TEST(FCPPreferences, UnreadablePreferencesGiveNoLibraries)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString library = home.filePath(QStringLiteral("Client A.fcpbundle"));
    QDir().mkpath(library);
    const QString file = fcpPreferencesPath(home.path());

    EXPECT_TRUE(activeLibraryPaths(file).isEmpty()) << "missing file";

    writePreferences(file, nullptr, Format::Binary);
    EXPECT_TRUE(activeLibraryPaths(file).isEmpty()) << "no entry";

    // A single item that is not data makes the whole list give nothing, even though the bookmark
    // before it is valid.
    plist_t mixed = dataList({structuredBookmark(library)});
    plist_array_append_item(mixed, plist_new_string("not a bookmark"));
    writePreferences(file, mixed, Format::Xml);
    EXPECT_TRUE(activeLibraryPaths(file).isEmpty()) << "list with an item that is no data";

    writePreferences(file, plist_new_data("x", 1), Format::Binary);
    EXPECT_TRUE(activeLibraryPaths(file).isEmpty()) << "entry that is no list";

    QFile garbage(file);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file starts like a binary property list, but the rest cannot be parsed.
    garbage.write("bplist00 this is not a property list");
    garbage.close();
    EXPECT_TRUE(activeLibraryPaths(file).isEmpty()) << "garbage";
}
