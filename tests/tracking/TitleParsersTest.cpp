/*
 * Checks parseTitle against tables of window titles, one Row per case. Each Row names an app code,
 * a title, the project name expected from it and, optionally, the event name expected with it.
 * checkRows parses every row and compares each field. A row with no project must give no result at
 * all. Any result must carry exactly the expected source, project and event, and never a file
 * path. The three tests hold the worked examples, the edge cases and titles whose accents are
 * written as combining marks.
 */
#include "tracking/TitleParsers.h"

#include "DetectionPrinters.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// One case for checkRows; event defaults to null, which makes the row demand that the parse yields
// no event name.
struct Row {
    const char *code;
    const char *title;
    const char *project; // nullptr: the title names no document
    const char *event = nullptr;
};

// Renders a parse result for failure messages as source, quoted project and event, using "nothing"
// for no result and "-" for no event, so a failing row shows what was actually parsed.
QString describe(const std::optional<CreativeAppInfo> &info)
{
    if (!info)
        return QStringLiteral("nothing");
    return info->source + QStringLiteral(" ‘") + info->projectName + QStringLiteral("’ / ") +
           info->eventName.value_or(QStringLiteral("-"));
}

// Walks `count` rows from `rows`. Because ASSERT_TRUE returns from this helper, a row that should
// parse but does not stops the check of every later row in the same table.
void checkRows(const Row *rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Row &row = rows[i];
        const QString code = QString::fromUtf8(row.code);
        const QString title = QString::fromUtf8(row.title);
        const auto info = parseTitle(code, title);
        // The message attached to every expectation: code, quoted title, an arrow and the
        // described result.
        const QString context = code + QStringLiteral(" ‘") + title + QStringLiteral("’ → ") + describe(info);
        if (!row.project) {
            EXPECT_FALSE(info.has_value()) << qPrintable(context);
            continue;
        }
        ASSERT_TRUE(info.has_value()) << qPrintable(context);
        EXPECT_EQ(info->source, code) << qPrintable(context);
        EXPECT_EQ(info->projectName, QString::fromUtf8(row.project)) << qPrintable(context);
        // A row without an event demands an empty eventName, so the tables separate titles that
        // yield an event from those that don't: "Spot — Sequence 01 *" gives event "Sequence 01",
        // while "Spot - Sequence 01" gives none.
        if (row.event)
            EXPECT_EQ(info->eventName, QString::fromUtf8(row.event)) << qPrintable(context);
        else
            EXPECT_FALSE(info->eventName.has_value()) << qPrintable(context);
        // Even titles that hold a full path, such as the Premiere and After Effects rows, must
        // leave filePath unset.
        EXPECT_FALSE(info->filePath.has_value()) << qPrintable(context);
    }
}

} // namespace

TEST(TitleParsers, WorkedExamples)
{
    // Typical titles per app: a document name stripped of extension, path, app suffix, zoom text
    // or unsaved marks, and app screens such as panels or home pages, which give nothing.
    const Row rows[] = {
        {"Pr", "Adobe Premiere Pro 2024 - /Users/zoz/Video/Spot.prproj *", "Spot"},
        {"Pr", "Spot — Sequence 01 *", "Spot", "Sequence 01"},
        {"Pr", "Spot - Sequence 01", "Spot"},
        {"Pr", "Effect Controls", nullptr},
        {"Ae", "Adobe After Effects 2024 - /Users/zoz/Motion/Intro.aep *", "Intro"},
        {"Ae", "Adobe After Effects 2024", nullptr},
        {"Ps", "Poster.psd @ 66,7% (RGB/8)", "Poster"},
        {"Ai", "Logo.ai* @ 150 % (CMYK/Preview)", "Logo"},
        {"Id", "*Brochure.indd @ 75%", "Brochure"},
        {"Lr", "Wedding 2024.lrcat - Adobe Lightroom Classic", "Wedding 2024"},
        {"Lr", "Lightroom Classic", nullptr},
        {"Cap", "Travel Vlog - CapCut", "Travel Vlog"},
        {"Cvn", "Instagram post – Canva", "Instagram post"},
        {"Cvn", "Home - Canva", nullptr},
        {"DVR", "DaVinci Resolve Studio - Wedding Edit", "Wedding Edit"},
        {"DVR", "DaVinci Resolve", nullptr},
        {"Bnd", "* Scene.blend - Blender 4.1", "Scene"},
        {"Fg", "Landing page – Figma", "Landing page"},
        {"Lo", "Song 3 - Logic Pro X", "Song 3"},
        {"Xco", "MyApp — Info.plist — Xcode", "MyApp"},
        {"Xco", "MyApp.xcodeproj - Xcode", "MyApp"},
        {"Doc", "Report.docx", "Report"},
        {"Pgs", "Offer — Edited", "Offer"},
        {"Pgs", "Untitled 3", nullptr},
    };
    checkRows(rows, std::size(rows));
}

TEST(TitleParsers, EdgeCases)
{
    // Boundary rows. For a " - " tail the table pins a length limit: the 40-character tail "Tail
    // of exactly forty characters, no cut" keeps the whole title, while the 39-character tail is
    // cut to "Spot". Other rows cover case-insensitive extensions and suffixes, dash kinds, paths
    // containing " - ", translated default names, and codes with no parser, including the
    // lowercase "pr".
    const Row rows[] = {
        // Premiere Pro
        {"Pr", "Adobe Premiere Pro 2024 - /Users/zoz/Spot.prproj", "Spot"},
        {"Pr", "Spot - Tail of exactly forty characters, no cut", "Spot - Tail of exactly forty characters, no cut"},
        {"Pr", "Spot - Tail of exactly thirty-nine characters!", "Spot"},
        {"Pr", "Spot - Sequence 01.v2", "Spot - Sequence 01.v2"},
        {"Pr", "Spot - Café 🎬 ščť", "Spot"},
        {"Pr", "Spot - Seq — A", "Spot - Seq", "A"},
        {"Pr", "Left — Right – Other", "Left", "Right – Other"},
        {"Pr", "— Sequence 01", "— Sequence 01"},
        {"Pr", "Spot — .prproj", "Spot —"},
        {"Pr", "Spot — Cut.prproj *", "Spot", "Cut"},
        {"Pr", "/Users/zoz/Video/Spot.prproj - Adobe Premiere Pro", "Spot"},
        {"Pr", "Spot.prproj* - ADOBE PREMIERE PRO 2024", "Spot"},
        {"Pr", "Program: Sequence 01", nullptr},
        {"Pr", "Lumetri Scopes", nullptr},
        {"Pr", "Adobe Premiere Pro 2024", nullptr},
        {"Pr", "   ", nullptr},
        // After Effects
        {"Ae", "Adobe After Effects 2024 - /Users/zoz/Intro - final.aep", "final"},
        {"Ae", "Adobe After Effects 2024 - /Users/zoz/A - B/Intro.aep *", "Intro"},
        {"Ae", "Adobe After Effects 2024 - Untitled Project", "Untitled Project"},
        {"Ae", "Comp 1 - Adobe After Effects", nullptr},
        // Photoshop, Illustrator, InDesign
        {"Ps", "Poster.PSD @ 50%", "Poster"},
        {"Ps", "Layers", nullptr},
        {"Ps", "Photo.jpeg @ 100% (RGB/8*)", "Photo"},
        {"Ps", "Adobe Photoshop @ 100%", nullptr},
        {"Ai", "Badge.svg @ 200 %", "Badge"},
        {"Id", "*Brochure.indd* @ 75%", "Brochure"},
        {"Id", " @ 75%", nullptr},
        // Lightroom
        {"Lr", "adobe lightroom classic - Catalog", "adobe lightroom classic - Catalog"},
        {"Lr", "Adobe Lightroom Classic - Wedding", "Wedding"},
        {"Lr", "Catalog.LRCAT", "Catalog"},
        {"Lr", "Library - Photos", nullptr},
        // CapCut, Canva
        {"Cap", "CapCut - Home", nullptr},
        {"Cap", "Draft", nullptr},
        {"Cap", "Beach trip — CAPCUT", "Beach trip"},
        {"Cvn", "Canva: Flyer", "Flyer"},
        {"Cvn", "Poster · Canva", "Poster"},
        {"Cvn", "Your projects | Canva", nullptr},
        // DaVinci Resolve
        {"DVR", "Edit - DaVinci Resolve", nullptr},
        {"DVR", "Wedding – DaVinci Resolve", nullptr},
        {"DVR", "Project Manager", nullptr},
        {"DVR", "DaVinci Resolve - Resolve Tests", nullptr},
        {"DVR", "Trailer", "Trailer"},
        // Blender
        {"Bnd", "Blender", nullptr},
        {"Bnd", "Blender 4.1", nullptr},
        {"Bnd", "Robot.BLEND", "Robot"},
        {"Bnd", "blender - Blender", nullptr},
        // Figma, Logic Pro
        {"Fg", "Drafts - Figma", nullptr},
        {"Fg", "Design system", "Design system"},
        {"Lo", "Song 3 – Logic Pro", "Song 3"},
        {"Lo", "Logic Pro X", nullptr},
        // Xcode
        {"Xco", "MyApp", nullptr},
        {"Xco", "MyApp.xcworkspace — Xcode", "MyApp"},
        {"Xco", "Welcome to Xcode - Xcode", nullptr},
        {"Xco", "Signing & Capabilities – Xcode", nullptr},
        // Office
        {"Doc", "Report - Microsoft Word", "Report"},
        {"Doc", "Save As", nullptr},
        {"Doc", "New Budget", nullptr},
        {"Doc", "Newsletter", "Newsletter"},
        {"Doc", "Notes.TXT — Word", "Notes"},
        {"Xls", "Budget.csv", "Budget"},
        {"Xls", "Speichern unter", nullptr},
        {"Ppt", "Pitch.pptx - PowerPoint", "Pitch"},
        {"Num", "Uložiť ako", nullptr},
        {"Key", "Talk.key — Edited", "Talk"},
        {"Key", "Talk.key — Keynote", "Talk"},
        {"Key", "名称未設定", nullptr},
        {"Pgs", "Offer — EDITED", "Offer — EDITED"},
        // Codes without a parser
        {"FCP", "Spot", nullptr},
        {"pr", "Spot", nullptr},
    };
    checkRows(rows, std::size(rows));
}

// The first three titles are default names written with combining marks, and they must still give
// nothing. The last row is not a default name, and its expected project keeps the decomposed
// spelling as written, so composing affects only the comparison.
TEST(TitleParsers, ListsCompareNamesInComposedForm)
{
    // Titles whose accents come as combining marks.
    const Row rows[] = {
        {"Doc", "Bez na\u0301zvu", nullptr},
        {"Num", "Uloz\u030Cit\u030C ako", nullptr},
        {"Pgs", "Sin ti\u0301tulo.pages", nullptr},
        {"Doc", "Cafe\u0301 menu", "Cafe\u0301 menu"},
    };
    checkRows(rows, std::size(rows));
}
