#include "tracking/FCPPreferences.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QtEndian>

#include <plist/plist.h>

#include <memory>

namespace tolm {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcFCPPreferences, "tolm.tracking.fcp.preferences")

namespace {

// A preference file is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxPreferencesSize = 16 * 1024 * 1024;

bool namesLibrary(const QString &path) { return path.contains(".fcpbundle"_L1) || path.contains(".fcplibrary"_L1); }

// The bookmark's own record of the target's path: the list of path components under key 0x1004.
// Layout: "book", total size, version, offset of the data area (all 32-bit little-endian); the data
// area starts with the offset of its first table of contents; a table holds (key, item offset, flags)
// triples; an item is its length, its type and its bytes (type 0x0101 a UTF-8 text, 0x0601 a list of
// item offsets).
class BookmarkReader {
public:
    explicit BookmarkReader(const QByteArray &bytes) : m_bytes(bytes) {}

    std::optional<QString> path() const
    {
        if (!m_bytes.startsWith("book"))
            return std::nullopt;
        const auto dataStart = word(12);
        const auto tocOffset = dataStart ? word(*dataStart) : std::nullopt;
        if (!tocOffset)
            return std::nullopt;
        qint64 toc = qint64(*dataStart) + *tocOffset;
        for (int tables = 0; tables < 16 && toc > 0; ++tables) {
            const auto magic = word(toc + 4);
            const auto next = word(toc + 12);
            const auto count = word(toc + 16);
            if (!magic || *magic != 0xfffffffe || !next || !count || *count > 4096)
                return std::nullopt;
            for (quint32 i = 0; i < *count; ++i) {
                const qint64 entry = toc + 20 + qint64(i) * 12;
                const auto key = word(entry);
                const auto offset = word(entry + 4);
                if (!key || !offset)
                    return std::nullopt;
                if ((*key & 0x7fffffff) == 0x1004)
                    return components(qint64(*dataStart) + *offset, *dataStart);
            }
            toc = *next ? qint64(*dataStart) + *next : 0;
        }
        return std::nullopt;
    }

private:
    std::optional<quint32> word(qint64 at) const
    {
        if (at < 0 || at + 4 > m_bytes.size())
            return std::nullopt;
        return qFromLittleEndian<quint32>(m_bytes.constData() + at);
    }

    std::optional<QString> components(qint64 item, quint32 dataStart) const
    {
        const auto length = word(item);
        const auto type = word(item + 4);
        if (!length || !type || *type != 0x0601 || *length % 4 != 0 || item + 8 + *length > m_bytes.size())
            return std::nullopt;
        QString path;
        for (quint32 i = 0; i < *length / 4; ++i) {
            const auto offset = word(item + 8 + qint64(i) * 4);
            const auto part = offset ? text(qint64(dataStart) + *offset) : std::nullopt;
            if (!part)
                return std::nullopt;
            path += u'/' + *part;
        }
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }

    std::optional<QString> text(qint64 item) const
    {
        const auto length = word(item);
        const auto type = word(item + 4);
        if (!length || !type || *type != 0x0101 || item + 8 + *length > m_bytes.size())
            return std::nullopt;
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString decoded = decoder(QByteArrayView(m_bytes.constData() + item + 8, *length));
        if (decoder.hasError() || decoded.isEmpty() || decoded.contains(u'/'))
            return std::nullopt;
        return decoded;
    }

    const QByteArray &m_bytes;
};

// Percent-decoding that fails on a malformed escape or on bytes that are not UTF-8.
std::optional<QString> percentDecoded(const QByteArray &text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != '%') {
            bytes.append(text.at(i));
            continue;
        }
        if (i + 2 >= text.size() || !isxdigit(uchar(text.at(i + 1))) || !isxdigit(uchar(text.at(i + 2))))
            return std::nullopt;
        bytes.append(char(QByteArray::fromHex(text.mid(i + 1, 2)).at(0)));
        i += 2;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString decoded = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

// The last library path among the runs of at least 10 printable ASCII bytes.
std::optional<QString> scanForLibraryPath(const QByteArray &bytes)
{
    std::optional<QString> candidate;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        const bool printable = i < bytes.size() && uchar(bytes.at(i)) >= 0x20 && uchar(bytes.at(i)) <= 0x7e;
        if (printable)
            continue;
        const QByteArray run = bytes.mid(start, i - start);
        start = i + 1;
        if (run.size() < 10 || !(run.contains(".fcpbundle") || run.contains(".fcplibrary")))
            continue;
        if (run.startsWith('/')) {
            candidate = QString::fromLatin1(run);
        } else if (run.startsWith("file:///")) {
            QByteArray stripped = run;
            stripped.replace("file://", "");
            candidate = percentDecoded(stripped).value_or(QString::fromLatin1(run));
        }
    }
    return candidate;
}

struct PlistDeleter {
    void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
};

} // namespace

QString fcpPreferencesPath(const QString &homeFolder)
{
    return homeFolder + "/Library/Containers/com.apple.FinalCut/Data/Library/Preferences/com.apple.FinalCut.plist"_L1;
}

std::optional<QString> resolveLibraryBookmark(const QByteArray &bookmark)
{
    if (const auto path = BookmarkReader(bookmark).path(); path && namesLibrary(*path))
        return path;
    return scanForLibraryPath(bookmark);
}

QStringList activeLibraryPaths(const QString &preferencesFile)
{
    QFile file(preferencesFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPreferencesSize)
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return {};

    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    const std::unique_ptr<void, PlistDeleter> owner(root);
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        qCWarning(lcFCPPreferences) << "not a property-list dictionary:" << preferencesFile;
        return {};
    }
    plist_t list = plist_dict_get_item(root, "FFActiveLibraries");
    if (!list || plist_get_node_type(list) != PLIST_ARRAY)
        return {};

    QList<QByteArray> bookmarks;
    const uint32_t count = plist_array_get_size(list);
    for (uint32_t i = 0; i < count; ++i) {
        plist_t item = plist_array_get_item(list, i);
        if (!item || plist_get_node_type(item) != PLIST_DATA)
            return {};
        uint64_t length = 0;
        const char *data = plist_get_data_ptr(item, &length);
        bookmarks.append(QByteArray(data, qsizetype(length)));
    }

    QStringList paths;
    for (const QByteArray &bookmark : bookmarks) {
        if (const auto path = resolveLibraryBookmark(bookmark); path && QFileInfo::exists(*path))
            paths.append(*path);
    }
    return paths;
}

} // namespace tolm
