/*
 * Turns a window title into the project or document name it shows, for a given application code.
 * parseTitle looks the code up in a table of per-application parsers; for the office suites it
 * hands the title to parseDocumentTitle with that suite's application names and extensions, and an
 * unknown code yields nothing. Each parser strips the application's own name, change marks and
 * file extensions with the text rules. It returns nothing for an empty name and for titles that
 * match its lists of panel, dialog or start-page names. A result carries the code and the name,
 * plus a group in Premiere's separator case; the fourth field always stays empty.
 */
#include "tracking/TitleParsers.h"

#include "tracking/TextRules.h"

#include <QSet>

namespace tolm {

using namespace Qt::StringLiterals;
using namespace text;

namespace {

using Result = std::optional<CreativeAppInfo>;

constexpr QChar emDash = QChar(0x2014);
constexpr QChar enDash = QChar(0x2013);

// Wraps code and name with both optional fields empty. Every parser returns through here except in
// Premiere's separator case.
Result found(const QString &code, const QString &name) { return CreativeAppInfo{code, name, std::nullopt, std::nullopt}; }

// The ending most parsers share: trim; reject an empty name, one of the parser's names, or one that begins
// with one of its prefixes. Names are compared in Form C, as a title may come with its accents decomposed.
Result commonEnding(const QString &code, const QString &candidate, const QSet<QString> &names,
                    const QStringList &prefixes = {})
{
    const QString name = trimBlanks(candidate);
    if (name.isEmpty())
        return std::nullopt;
    // Lower case of Form C, so an entry in names matches even when the title decomposes its
    // accents. The name returned is the trimmed text as the title gave it.
    const QString lower = lowered(composed(name));
    if (names.contains(lower) || startsWithAny(lower, prefixes))
        return std::nullopt;
    return found(code, name);
}

// The " @ " form of Photoshop, Illustrator and InDesign: "Name.ext* @ 66,7% (RGB/8)".
Result parseZoomTitle(const QString &code, const QString &title, const QStringList &extensions,
                      bool leadingAsterisk)
{
    // Only the first " @ " counts, and a title without one yields nothing. E.g. "Logo.ai* @ 150%
    // (CMYK/Preview)" keeps "Logo.ai*".
    const qsizetype at = title.indexOf(" @ "_L1);
    if (at < 0)
        return std::nullopt;
    QString name = title.left(at);
    // leadingAsterisk is set only by the InDesign parser. The trailing "*" is removed for all
    // three.
    if (leadingAsterisk && name.startsWith(u'*'))
        name.remove(0, 1);
    if (name.endsWith(u'*'))
        name.chop(1);
    // Trimming happens both before and after the extension is dropped, so "Logo.ai*" becomes
    // "Logo". Only the first listed extension that matches is removed.
    name = trimBlanks(dropFirstLowerSuffix(trimBlanks(name), extensions));
    // Names that begin with "adobe" in lower case are rejected.
    if (name.isEmpty() || lowered(name).startsWith("adobe"_L1))
        return std::nullopt;
    return found(code, name);
}

} // namespace

Result parsePremiereTitle(const QString &title)
{
    static const QString appSuffix = u" - Adobe Premiere Pro"_s;
    static const QStringList rejectedStarts{u"adobe premiere"_s, u"premiere pro"_s, u"source:"_s,
                                            u"effect controls"_s, u"audio clip"_s, u"lumetri"_s, u"program:"_s};
    QString t = title;
    // A title that starts with "/" is a file path. The application suffix is cut first, then the
    // last component loses its extension, e.g. "/Users/x/Film.prproj - Adobe Premiere Pro" gives
    // "Film".
    if (t.startsWith(u'/'))
        t = fileNameOfPath(cutAt(t, appSuffix, Qt::CaseInsensitive));
    // For other titles this drops the suffix, ignoring case. After the path branch it finds
    // nothing left to cut.
    t = cutAt(t, appSuffix, Qt::CaseInsensitive);

    // A short tail after the last " - " is a panel or sequence name, unless the title names the project file.
    if (!t.contains(".prproj"_L1)) {
        // E.g. "Film - Timeline 1" loses " - Timeline 1", a short tail with no dot and no dash,
        // and gives "Film". A tail with a dot, an em or en dash, or more than 39 graphemes is
        // kept.
        const qsizetype dash = t.lastIndexOf(" - "_L1);
        if (dash >= 0) {
            const QString tail = t.mid(dash + 3);
            if (graphemeLength(tail) <= 39 && !tail.contains(u'.') && !tail.contains(emDash) && !tail.contains(enDash))
                t = t.left(dash);
        }
    }
    t = trimBlanks(t);
    if (t.isEmpty())
        return std::nullopt;

    // "Project — Sequence": the sequence becomes the group.
    for (const QString &separator : {u" — "_s, u" – "_s}) {
        // The em dash is tried before the en dash. E.g. "Film — Sequence 01.prproj *" gives the
        // name "Film" and the group "Sequence 01". If either side comes out empty, the next
        // separator is tried, and after that the plain handling below.
        const qsizetype at = t.indexOf(separator);
        if (at < 0)
            continue;
        const QString left = trimBlanks(t.left(at));
        const QString right = trimBlanks(
            dropSuffix(dropSuffix(trimBlanks(t.mid(at + separator.size())), u" *"_s), u".prproj"_s));
        if (!left.isEmpty() && !right.isEmpty())
            return CreativeAppInfo{u"Pr"_s, left, right, std::nullopt};
    }

    // The marks " *" and then "*" go before the extension, so "Film.prproj *" and "Film.prproj*"
    // both give "Film".
    QString name = trimBlanks(dropSuffix(dropSuffix(dropSuffix(t, u" *"_s), u"*"_s), u".prproj"_s));
    if (name.contains(u'/'))
        name = trimBlanks(fileNameOfPath(name));
    // Panel and monitor windows such as "Source: clip" or "Lumetri Color" are rejected by their
    // lowered start.
    if (name.isEmpty() || startsWithAny(lowered(name), rejectedStarts))
        return std::nullopt;
    return found(u"Pr"_s, name);
}

Result parseAfterEffectsTitle(const QString &title)
{
    // The name is whatever follows the last " - ", and a title without one yields nothing. E.g.
    // "Adobe After Effects - /Users/x/Promo.aep *" gives "/Users/x/Promo" once the mark and
    // extension go, then "Promo" as the last path component.
    const qsizetype dash = title.lastIndexOf(" - "_L1);
    if (dash < 0)
        return std::nullopt;
    QString name = trimBlanks(dropSuffix(dropSuffix(dropSuffix(title.mid(dash + 3), u" *"_s), u"*"_s), u".aep"_s));
    if (name.contains(u'/'))
        name = trimBlanks(fileNameOfPath(name));
    if (name.isEmpty() || lowered(name).startsWith("adobe"_L1))
        return std::nullopt;
    return found(u"Ae"_s, name);
}

Result parsePhotoshopTitle(const QString &title)
{
    // Only the first listed extension the name ends with is removed, so "Logo.psd.png" loses
    // ".png" and keeps ".psd".
    static const QStringList extensions{u".psd"_s, u".psb"_s, u".png"_s, u".jpg"_s,
                                        u".jpeg"_s, u".tif"_s, u".tiff"_s, u".pdf"_s};
    return parseZoomTitle(u"Ps"_s, title, extensions, false);
}

Result parseIllustratorTitle(const QString &title)
{
    static const QStringList extensions{u".ai"_s, u".eps"_s, u".svg"_s, u".pdf"_s};
    return parseZoomTitle(u"Ai"_s, title, extensions, false);
}

Result parseInDesignTitle(const QString &title)
{
    static const QStringList extensions{u".indd"_s, u".indb"_s, u".indt"_s, u".pdf"_s};
    // This is the only zoom-title parser that asks for a leading "*" to be removed.
    return parseZoomTitle(u"Id"_s, title, extensions, true);
}

Result parseLightroomTitle(const QString &title)
{
    static const QStringList prefixes{u"Adobe Photoshop Lightroom Classic - "_s, u"Adobe Photoshop Lightroom - "_s,
                                      u"Adobe Lightroom Classic - "_s, u"Adobe Lightroom - "_s,
                                      u"Lightroom Classic - "_s};
    static const QStringList suffixes{u" - Adobe Photoshop Lightroom Classic"_s, u" - Adobe Photoshop Lightroom"_s,
                                      u" - Adobe Lightroom Classic"_s,           u" - Adobe Lightroom"_s,
                                      u" - Lightroom Classic"_s,                 u" - Lightroom"_s};
    static const QSet<QString> names{u"lightroom"_s,         u"lightroom classic"_s,
                                     u"adobe lightroom"_s,   u"adobe lightroom classic"_s,
                                     u"adobe photoshop lightroom"_s, u"adobe photoshop lightroom classic"_s};

    const QString lower = lowered(title);
    // Titles that neither mention "lightroom" nor end in ".lrcat" yield nothing before any cutting
    // is done.
    if (!lower.contains("lightroom"_L1) && !lower.endsWith(".lrcat"_L1))
        return std::nullopt;
    QString t = trimBlanks(title);
    // Prefixes match case-sensitively, and at most one is removed. E.g. "Adobe Photoshop Lightroom
    // Classic - Travel.lrcat" becomes "Travel.lrcat", then "Travel" once the catalog extension
    // goes.
    for (const QString &prefix : prefixes) {
        if (t.startsWith(prefix)) {
            t.remove(0, prefix.size());
            break;
        }
    }
    t = dropLowerSuffix(cutAtFirstOf(t, suffixes, Qt::CaseInsensitive), u".lrcat"_s);
    // A title that is only the application's name, e.g. "Lightroom Classic", ends up in names and
    // is rejected.
    return commonEnding(u"Lr"_s, t, names);
}

Result parseCapCutTitle(const QString &title)
{
    static const QStringList suffixes{u" - CapCut"_s, u" – CapCut"_s, u" — CapCut"_s};
    static const QSet<QString> names{u"capcut"_s, u"recommended"_s, u"templates"_s,   u"template"_s,
                                     u"home"_s,   u"new project"_s, u"untitled"_s,    u"draft"_s};
    static const QStringList prefixes{u"capcut -"_s};
    // The title is cut at the first listed CapCut suffix, then names such as "Home" or "Untitled"
    // and anything starting "capcut -" are rejected. "Edit 3 - CapCut" gives "Edit 3".
    return commonEnding(u"Cap"_s, cutAtFirstOf(trimBlanks(title), suffixes, Qt::CaseInsensitive), names, prefixes);
}

Result parseCanvaTitle(const QString &title)
{
    static const QStringList suffixes{u" - Canva"_s, u" – Canva"_s, u" — Canva"_s, u" | Canva"_s, u" · Canva"_s};
    static const QStringList prefixes{u"canva - "_s, u"canva – "_s, u"canva | "_s, u"canva · "_s, u"canva: "_s};
    static const QSet<QString> names{u"canva"_s,        u"home"_s,      u"your projects"_s, u"all projects"_s,
                                     u"templates"_s,    u"brand kit"_s, u"brand hub"_s,     u"recent"_s};

    QString t = cutAtFirstOf(trimBlanks(title), suffixes, Qt::CaseInsensitive);
    const QString lower = lowered(t);
    for (const QString &prefix : prefixes) {
        // The prefix is matched on the lowered text but removed from t by its length, so "CANVA -
        // Poster" gives "Poster" whatever the case. At most one prefix is removed.
        if (lower.startsWith(prefix)) {
            t.remove(0, prefix.size());
            break;
        }
    }
    return commonEnding(u"Cvn"_s, t, names);
}

Result parseResolveTitle(const QString &title)
{
    static const QString appName = u"DaVinci Resolve"_s;
    static const QStringList suffixes{u" - DaVinci Resolve"_s, u" – DaVinci Resolve"_s};
    static const QStringList rejectedStarts{u"davinci"_s, u"resolve"_s};
    static const QSet<QString> names{
        u"export timeline"_s, u"project manager"_s, u"create new project"_s, u"new project"_s,
        u"clip attributes"_s, u"message"_s, u"select files to import"_s, u"select file/folder"_s,
        u"select a file to import media"_s, u"import a timeline from file"_s, u"project settings"_s,
        u"preferences"_s, u"delivery"_s, u"cut"_s, u"edit"_s, u"fusion"_s, u"color"_s, u"fairlight"_s,
        u"media"_s, u"optimize media"_s, u"generate optimized media"_s, u"generate proxy media"_s,
        u"render cache"_s, u"delete render cache"_s, u"untitled"_s};

    QString t = trimBlanks(title);
    const qsizetype app = t.indexOf(appName, 0, Qt::CaseInsensitive);
    // When the application's name occurs anywhere, only the text after the first " - " that
    // follows it is kept. "DaVinci Resolve Studio - Wedding" gives "Wedding", and a title that
    // holds the name with no " - " after it yields nothing.
    if (app >= 0) {
        // "DaVinci Resolve Studio - Project": the project follows the first " - " after the name.
        const QString rest = t.mid(app + appName.size());
        const qsizetype dash = rest.indexOf(" - "_L1);
        if (dash < 0)
            return std::nullopt;
        t = trimBlanks(rest.mid(dash + 3));
    }
    const QString name = trimBlanks(cutAtFirstOf(t, suffixes, Qt::CaseInsensitive));
    const QString lower = lowered(composed(name));
    // Rejected are names starting "davinci" or "resolve", and page, dialog and tool-window names
    // such as "Fusion" or "Project Manager", compared in lower-case Form C.
    if (name.isEmpty() || startsWithAny(lower, rejectedStarts) || names.contains(lower))
        return std::nullopt;
    return found(u"DVR"_s, name);
}

Result parseBlenderTitle(const QString &title)
{
    QString t = trimBlanks(title);
    // The text before " - Blender" is kept, ignoring case. Without that suffix, a title starting
    // "blender" yields nothing, and any other title is used as it stands.
    const qsizetype app = t.indexOf(" - Blender"_L1, 0, Qt::CaseInsensitive);
    if (app >= 0)
        t = trimBlanks(t.left(app));
    else if (lowered(t).startsWith("blender"_L1))
        return std::nullopt;
    // One leading "*" goes, then ".blend" in any case, so "* Scene.blend - Blender" gives "Scene".
    // cleanBlenderProjectNames strips the same mark from stored names at startup.
    if (t.startsWith(u'*'))
        t.remove(0, 1);
    const QString name = trimBlanks(dropLowerSuffix(t, u".blend"_s));
    if (name.isEmpty() || lowered(name) == "blender"_L1)
        return std::nullopt;
    return found(u"Bnd"_s, name);
}

Result parseFigmaTitle(const QString &title)
{
    static const QStringList suffixes{u" – Figma"_s, u" - Figma"_s, u" — Figma"_s};
    static const QSet<QString> names{u"figma"_s,     u"home"_s,    u"drafts"_s,    u"draft"_s,     u"recent"_s,
                                     u"community"_s, u"explore"_s, u"plugins"_s,   u"favorites"_s, u"archived"_s,
                                     u"teams"_s,     u"projects"_s, u"templates"_s, u"new file"_s,  u"untitled"_s};
    // The title is cut at the first listed Figma suffix. File-browser pages such as "Drafts" or
    // "Recent" are rejected by name.
    return commonEnding(u"Fg"_s, cutAtFirstOf(trimBlanks(title), suffixes, Qt::CaseInsensitive), names);
}

Result parseLogicTitle(const QString &title)
{
    static const QStringList suffixes{u" - Logic Pro X"_s, u" - Logic Pro"_s, u" – Logic Pro"_s};
    // Suffixes are tried in list order, " - Logic Pro X" first. A name that still starts "logic
    // pro" is rejected.
    const QString name = trimBlanks(cutAtFirstOf(trimBlanks(title), suffixes, Qt::CaseInsensitive));
    if (name.isEmpty() || lowered(name).startsWith("logic pro"_L1))
        return std::nullopt;
    return found(u"Lo"_s, name);
}

Result parseXcodeTitle(const QString &title)
{
    static const QStringList suffixes{u" — Xcode"_s, u" – Xcode"_s, u" - Xcode"_s};
    static const QStringList separators{u" — "_s, u" – "_s, u" - "_s};
    static const QSet<QString> names{
        u"xcode"_s, u"welcome to xcode"_s, u"archives"_s, u"organizer"_s, u"devices"_s, u"simulator"_s,
        u"instruments"_s, u"preferences"_s, u"general"_s, u"accounts"_s, u"behaviors"_s, u"navigation"_s,
        u"fonts & colors"_s, u"text editing"_s, u"key bindings"_s, u"source control"_s, u"components"_s,
        u"locations"_s, u"derived data"_s, u"advanced"_s, u"build settings"_s, u"signing & capabilities"_s};

    const QString t = trimBlanks(title);
    const QString withoutApp = cutAtFirstOf(t, suffixes, Qt::CaseInsensitive);
    // An unchanged length means no Xcode suffix was found, so a title without one yields nothing.
    if (withoutApp.size() == t.size())
        return std::nullopt;
    // Keeps the part before the first separator in list order. E.g. "Demo.xcodeproj —
    // ContentView.swift — Xcode" gives "Demo.xcodeproj", then "Demo" once the extension goes.
    QString name = cutAtFirstOf(withoutApp, separators, Qt::CaseSensitive);
    const QString lower = lowered(name);
    if (lower.endsWith(".xcworkspace"_L1))
        name = dropLowerSuffix(name, u".xcworkspace"_s);
    else if (lower.endsWith(".xcodeproj"_L1))
        name = dropLowerSuffix(name, u".xcodeproj"_s);
    // Settings panes and organizer windows listed in names are rejected after trimming.
    return commonEnding(u"Xco"_s, name, names);
}

Result parseDocumentTitle(const QString &code, const QString &title, const QStringList &applicationNames,
                          const QStringList &extensions)
{
    // Standard document windows, dialogs and menu commands in the applications' languages.
    static const QSet<QString> names{
        u"otvoriť"_s, u"uložiť"_s, u"uložiť ako"_s, u"bez názvu"_s, u"nový dokument"_s, u"zatvoriť"_s,
        u"tlačiť"_s, u"exportovať"_s, u"zdieľať"_s, u"nová správa"_s, u"open"_s, u"save"_s, u"save as"_s,
        u"untitled"_s, u"document"_s, u"new document"_s, u"close"_s, u"print"_s, u"export"_s, u"share"_s,
        u"new"_s, u"new message"_s, u"öffnen"_s, u"speichern"_s, u"speichern unter"_s, u"ohne titel"_s,
        u"neu"_s, u"schließen"_s, u"drucken"_s, u"exportieren"_s, u"teilen"_s, u"otevřít"_s, u"uložit"_s,
        u"uložit jako"_s, u"zavřít"_s, u"ouvrir"_s, u"enregistrer"_s, u"enregistrer sous"_s, u"sans titre"_s,
        u"nouveau"_s, u"fermer"_s, u"imprimer"_s, u"exporter"_s, u"partager"_s, u"abrir"_s, u"guardar"_s,
        u"guardar como"_s, u"sin título"_s, u"nuevo"_s, u"cerrar"_s, u"imprimir"_s, u"exportar"_s,
        u"compartir"_s, u"apri"_s, u"salva"_s, u"salva con nome"_s, u"senza titolo"_s, u"nuovo"_s,
        u"chiudi"_s, u"stampa"_s, u"esporta"_s, u"condividi"_s, u"salvar"_s, u"salvar como"_s,
        u"sem título"_s, u"novo"_s, u"fechar"_s, u"compartilhar"_s, u"開く"_s, u"保存"_s, u"別名で保存"_s,
        u"名称未設定"_s, u"新規"_s, u"閉じる"_s, u"プリント"_s, u"открыть"_s, u"сохранить"_s,
        u"сохранить как"_s, u"без имени"_s, u"новый"_s, u"закрыть"_s};
    static const QStringList separators{u" — "_s, u" – "_s, u" - "_s};
    static const QStringList rejectedStarts{u"untitled"_s, u"new "_s};

    QString t = trimBlanks(title);
    // Each application name is tried with each separator, and the first hit cuts the title. The
    // next application name then searches the shortened text. E.g. "Report.docx - Microsoft Word"
    // is cut to "Report.docx", and " - Word" then finds nothing.
    for (const QString &application : applicationNames) {
        for (const QString &separator : separators) {
            const qsizetype at = t.indexOf(separator + application, 0, Qt::CaseInsensitive);
            if (at >= 0) {
                t = t.left(at);
                break;
            }
        }
    }
    // The exact suffix " — Edited" goes before the extension, so "Notes.pages — Edited" gives
    // "Notes". Only the first extension in list order that matches is dropped.
    t = trimBlanks(dropFirstLowerSuffix(dropSuffix(t, u" — Edited"_s), extensions));
    const QString lower = lowered(composed(t));
    // Menu commands, dialogs and untitled windows in the listed languages are rejected, as are
    // names starting "untitled" or "new ". The comparison is made on lower-case Form C.
    if (t.isEmpty() || names.contains(lower) || startsWithAny(lower, rejectedStarts))
        return std::nullopt;
    return found(code, t);
}

Result parseTitle(const QString &code, const QString &title)
{
    using Parser = Result (*)(const QString &);
    struct Office {
        const char16_t *code;
        QStringList applicationNames;
        QStringList extensions;
    };
    static const QHash<QString, Parser> parsers{
        {u"Pr"_s, parsePremiereTitle}, {u"Ae"_s, parseAfterEffectsTitle}, {u"Ps"_s, parsePhotoshopTitle},
        {u"Ai"_s, parseIllustratorTitle}, {u"Id"_s, parseInDesignTitle}, {u"Lr"_s, parseLightroomTitle},
        {u"Cap"_s, parseCapCutTitle}, {u"Cvn"_s, parseCanvaTitle}, {u"DVR"_s, parseResolveTitle},
        {u"Bnd"_s, parseBlenderTitle}, {u"Fg"_s, parseFigmaTitle}, {u"Lo"_s, parseLogicTitle},
        {u"Xco"_s, parseXcodeTitle}};
    static const Office offices[] = {
        {u"Doc", {u"Microsoft Word"_s, u"Word"_s}, {u".docx"_s, u".doc"_s, u".rtf"_s, u".txt"_s}},
        {u"Xls", {u"Microsoft Excel"_s, u"Excel"_s}, {u".xlsx"_s, u".xls"_s, u".csv"_s}},
        {u"Ppt", {u"Microsoft PowerPoint"_s, u"PowerPoint"_s}, {u".pptx"_s, u".ppt"_s}},
        {u"Pgs", {u"Pages"_s}, {u".pages"_s}},
        {u"Num", {u"Numbers"_s}, {u".numbers"_s}},
        {u"Key", {u"Keynote"_s}, {u".key"_s}},
    };

    // QHash::value gives a null pointer for an unknown code, which falls through to the office
    // table.
    if (const Parser parser = parsers.value(code))
        return parser(title);
    // The office suites share one parser and differ only in their application names and
    // extensions. A code found in neither table yields nothing.
    for (const Office &office : offices) {
        if (code == QStringView(office.code))
            return parseDocumentTitle(code, title, office.applicationNames, office.extensions);
    }
    return std::nullopt;
}

} // namespace tolm
