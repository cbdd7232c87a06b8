/*
 * Maps an application code to document extensions, lists the files a process holds open, and
 * returns the first that has one of them and lies in a user document folder. Files are tested in
 * the list's order with extensions tried for each, so the system's order decides among several
 * matches.
 */
#include "tracking/OpenDocumentScan.h"

#include "platform/OpenFileSource.h"
#include "tracking/TextRules.h"

#include <QDir>
#include <QHash>

namespace tolm {

using namespace Qt::StringLiterals;

namespace {

constexpr double kOpenFilesTimeoutSeconds = 2.0;

// A plain prefix test; because each root ends in "/", "/mnt/" does not match "/mntx/file".
bool isUnderAny(const QString &path, const QStringList &roots)
{
    for (const QString &root : roots) {
        if (path.startsWith(root))
            return true;
    }
    return false;
}

} // namespace

QStringList openDocumentExtensions(const QString &code)
{
    static const QHash<QString, QStringList> extensions{
        {u"Pr"_s, {u".prproj"_s}},
        {u"Ae"_s, {u".aep"_s}},
        {u"Ps"_s, {u".psd"_s, u".psb"_s}},
        {u"Ai"_s, {u".ai"_s}},
        {u"Id"_s, {u".indd"_s, u".indb"_s}},
        {u"Lr"_s, {u".lrcat"_s}},
        {u"Cap"_s, {u".capcut"_s}},
        {u"DVR"_s, {u".drp"_s}},
        {u"Bnd"_s, {u".blend"_s}},
        {u"Lo"_s, {u".logicx"_s}},
        {u"Xco"_s, {u".xcodeproj"_s, u".xcworkspace"_s}},
        {u"Doc"_s, {u".docx"_s, u".doc"_s, u".rtf"_s}},
        {u"Xls"_s, {u".xlsx"_s, u".xls"_s}},
        {u"Ppt"_s, {u".pptx"_s, u".ppt"_s}},
        {u"Pgs"_s, {u".pages"_s}},
        {u"Num"_s, {u".numbers"_s}},
        {u"Key"_s, {u".key"_s}},
    };
    // An unknown code gives an empty list, which makes scanOpenDocuments return before reading any
    // files.
    return extensions.value(code);
}

QStringList userDocumentRoots()
{
    QStringList roots;
    const QString home = QDir::homePath();
    const QString canonicalHome = QDir(home).canonicalPath();
    // Both the home path and its canonical form are added, so a path given in either form matches;
    // an empty canonical path, "/" and duplicates are skipped.
    for (const QString &folder : {home, canonicalHome}) {
        if (!folder.isEmpty() && folder != "/"_L1 && !roots.contains(folder + u'/'))
            roots.append(folder + u'/');
    }
    roots << u"/media/"_s << u"/mnt/"_s << u"/run/media/"_s;
    return roots;
}

std::optional<CreativeAppInfo> scanOpenDocuments(qint64 pid, const QString &code, const OpenFileSource &openFiles,
                                                 const QStringList &roots)
{
    const QStringList extensions = openDocumentExtensions(code);
    if (extensions.isEmpty())
        return std::nullopt;
    // An absent list means the open files could not be read, and the scan then finds nothing.
    const std::optional<QStringList> paths = openFiles.openFiles(pid, kOpenFilesTimeoutSeconds);
    if (!paths)
        return std::nullopt;
    for (const QString &path : *paths) {
        // Only the extension test ignores case; the root test uses the path as given.
        const QString lowerPath = text::lowered(path);
        for (const QString &extension : extensions) {
            if (!lowerPath.endsWith(extension) || !isUnderAny(path, roots))
                continue;
            const QString name = text::fileNameOfPath(path);
            // Hidden names such as ".~lock.psd" and names shorter than two graphemes are passed
            // over, and the search goes on.
            if (!name.startsWith(u'.') && text::graphemeLength(name) >= 2)
                return CreativeAppInfo{code, name, std::nullopt, path};
        }
    }
    return std::nullopt;
}

} // namespace tolm
