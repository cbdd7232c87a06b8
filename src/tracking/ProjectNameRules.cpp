/*
 * Decides which detected names may become projects, reduces a name to a base for grouping,
 * recognises placeholder names of unsaved documents, and picks colours for new projects. Each
 * lookup table is a function-local static, built on first use and shared by every later call. The
 * three yes/no tests put the name in Form C and lower case before comparing, so the tables must
 * hold lower-case entries. isPlaceholderName derives its stems from the same two tables
 * isUntitledName uses, so an entry added there affects both.
 */
#include "tracking/ProjectNameRules.h"

#include "model/NormalizedText.h"
#include "tracking/TextRules.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

namespace tolm {

using namespace Qt::StringLiterals;

namespace {

// Whole-name matches only, against the trimmed lower-case form: "Copy" is rejected, "Copy of Logo"
// is not.
const QSet<QString> &rejectedTitles()
{
    static const QSet<QString> titles{
        u"copy"_s,
        u"color"_s,
        u"export"_s,
        u"paste"_s,
        u"import"_s,
        u"save"_s,
        u"undo"_s,
        u"redo"_s,
        u"background tasks"_s,
        u"background task"_s,
        u"open library"_s,
        u"new library"_s,
        u"select files to import"_s,
        u"select file/folder"_s,
        u"select a file to import media"_s,
        u"import xml"_s,
        u"import project"_s,
        u"paste attributes"_s,
        u"export timeline"_s,
        u"export file"_s,
        u"clip attributes"_s,
        u"message"_s,
        u"create new project"_s,
        u"relink original files"_s,
        u"project manager"_s,
        u"colors"_s,
        u"media import"_s,
        u"share"_s,
        u"compressor"_s,
        u"transcode media"_s,
        u"render"_s,
        u"rendering"_s,
        u"optimized media"_s,
        u"proxy media"_s,
        u"generate optimized media"_s,
        u"generate proxy media"_s,
        u"missing media"_s,
        u"missing files"_s,
        u"reconnect media"_s,
    };
    return titles;
}

// Extensions of the documents the watched applications save, tried in this order.
const QStringList &documentExtensions()
{
    static const QStringList extensions{
        u".psd"_s,   u".psb"_s,  u".ai"_s,   u".aep"_s,  u".prproj"_s, u".indd"_s,      u".indb"_s,
        u".blend"_s, u".drp"_s,  u".logicx"_s, u".pages"_s, u".numbers"_s, u".key"_s,    u".docx"_s,
        u".doc"_s,   u".xlsx"_s, u".xls"_s,  u".pptx"_s, u".ppt"_s,    u".xcodeproj"_s, u".xcworkspace"_s,
    };
    return extensions;
}

// Whole names, compared untrimmed by isUntitledName; isPlaceholderName also allows a trailing
// number after each.
const QSet<QString> &untitledNames()
{
    static const QSet<QString> names{
        u"untitled"_s,     u"new file"_s,      u"new project"_s,    u"untitled project"_s, u"bez názvu"_s,
        u"nový projekt"_s, u"ohne titel"_s,    u"unbenannt"_s,      u"neues projekt"_s,    u"sans titre"_s,
        u"nouveau projet"_s, u"sin título"_s,  u"nuevo proyecto"_s, u"senza titolo"_s,     u"nuovo progetto"_s,
        u"sem título"_s,   u"novo projeto"_s,  u"名称未設定"_s,     u"新規プロジェクト"_s, u"без названия"_s,
        u"новый проект"_s, u"bez tytułu"_s,    u"naamloos"_s,       u"untitled library"_s, u"untitled event"_s,
        u"untitled.blend"_s, u"my project"_s,
    };
    return names;
}

// isUntitledName accepts any name starting with one of these, so broad entries like "document"
// also catch "documents 2024 plan". Endings in a blank or hyphen are chopped off for
// isPlaceholderName.
const QStringList &untitledPrefixes()
{
    static const QStringList prefixes{
        u"untitled-"_s,     u"untitled "_s,     u"unbenannt-"_s,    u"unbenannt "_s,   u"sans titre-"_s,
        u"sans titre "_s,   u"sin título-"_s,   u"sin título "_s,   u"senza titolo-"_s, u"senza titolo "_s,
        u"sem título-"_s,   u"sem título "_s,   u"naamloos-"_s,     u"naamloos "_s,    u"без названия-"_s,
        u"без названия "_s, u"名称未設定-"_s,   u"new project "_s,  u"untitled project "_s, u"untitled"_s,
        u"new design"_s,    u"document"_s,      u"new document"_s,  u"dokument"_s,     u"my project "_s,
        u"new project"_s,
    };
    return prefixes;
}

} // namespace

bool isRejectedProjectName(const QString &name)
{
    // Both patterns run on the lower-cased name, so upper-case hex digits match too; the second
    // also catches a name that only starts with three UUID groups, such as "0a1b2c3d-4e5f-6a7b
    // rest".
    static const QRegularExpression wholeUuid(
        u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"_s);
    static const QRegularExpression uuidStart(u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}"_s);

    // Trimmed after lower-casing, so " Save " still hits the entry "save"; an all-blank name comes
    // out empty and is rejected.
    const QString t = text::trimBlanks(text::lowered(toNfc(name)));
    if (t.isEmpty())
        return true;
    if (wholeUuid.match(t).hasMatch() || uuidStart.match(t).hasMatch())
        return true;
    return rejectedTitles().contains(t);
}

QString baseProjectName(const QString &name)
{
    // Only the last mark goes, together with the blanks, underscores or hyphens before it:
    // "Promo_v2_final" becomes "promo_v2", "Cut (3)" becomes "cut", and a bare trailing number
    // counts, so "Scene 12" becomes "scene".
    static const QRegularExpression versionMark(
        u"[\\s_\\-]*(v\\d+|final|backup|copy|draft|wip|rev\\d*|r\\d+|edit\\d*|\\(\\d+\\)|\\d+)$"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

    // The extension goes first so that a mark before it, as in "cut v2.prproj", ends up where the
    // pattern looks.
    QString base = text::dropFirstLowerSuffix(name, documentExtensions());
    const QRegularExpressionMatch mark = versionMark.match(base);
    if (mark.hasMatch())
        base.truncate(mark.capturedStart());
    return text::lowered(text::trimBlanks(base));
}

bool isUntitledName(const QString &name)
{
    // Not trimmed, unlike isPlaceholderName: a leading blank defeats both the set and the prefix
    // test.
    const QString l = text::lowered(toNfc(name));
    return untitledNames().contains(l) || text::startsWithAny(l, untitledPrefixes());
}

bool isPlaceholderName(const QString &name)
{
    // What may follow the placeholder itself: nothing, or a number with a blank or a hyphen before it.
    static const QRegularExpression numbering(u"^[ -]?[0-9]*$"_s);
    // The beginnings without the blank or hyphen they end in: that is allowed before the number anyway.
    static const QStringList stems = [] {
        // "untitled-", "untitled " and the whole name "untitled" all end up as "untitled", which
        // removeDuplicates keeps once.
        QStringList all = QStringList(untitledNames().cbegin(), untitledNames().cend()) + untitledPrefixes();
        for (QString &stem : all) {
            while (stem.endsWith(u' ') || stem.endsWith(u'-'))
                stem.chop(1);
        }
        all.removeDuplicates();
        return all;
    }();

    const QString l = text::trimBlanks(text::lowered(toNfc(name)));
    for (const QString &stem : stems) {
        // "Untitled-12" leaves "-12" after stem "untitled" and matches; "Untitled project 2" fails
        // that stem but matches "untitled project"; "Untitled-abc" fails every stem.
        if (l.startsWith(stem) && numbering.match(QStringView(l).mid(stem.size())).hasMatch())
            return true;
    }
    return false;
}

const QStringList &newProjectColors()
{
    static const QStringList colors{
        u"#FF6B35"_s, u"#F7C59F"_s, u"#1A936F"_s, u"#88D498"_s, u"#004E89"_s, u"#1982C4"_s,
        u"#6A4C93"_s, u"#EF233C"_s, u"#FFCA3A"_s, u"#8AC926"_s, u"#FF595E"_s, u"#8D99AE"_s,
    };
    return colors;
}

QString randomProjectColor()
{
    const QStringList &colors = newProjectColors();
    // bounded(n) yields a value in [0, n), always a valid index into the list.
    return colors.at(QRandomGenerator::system()->bounded(int(colors.size())));
}

} // namespace tolm
