/*
 * Table tests for the name rules: which detected names are rejected, how a name reduces to a base
 * for matching related projects, and which names count as placeholders of unsaved documents. A
 * final test checks that new colours come only from the twelve-entry palette.
 */
#include "tracking/ProjectNameRules.h"

#include "DetectionPrinters.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tolm;

TEST(ProjectNameRules, RejectedNames)
{
    struct Row {
        const char *name;
        bool rejected;
    };
    // A name is rejected when it is empty or blank (a no-break space counts as blank), when it
    // starts with three groups in a GUID's pattern in either case, or when it is a command name
    // once surrounding spaces and tabs are trimmed. Two GUID groups, or a word that only extends a
    // command, pass.
    const Row rows[] = {
        {"", true},
        {"   ", true},
        {"\t \u00a0", true},
        {"3F2504E0-4F89-11D3-9A0C-0305E82C3301", true},
        {"3f2504e0-4f89-11d3-9a0c-0305e82c3301", true},
        {"3f2504e0-4f89-11d3 Wedding", true},
        {"3f2504e0-4f89", false},
        {"  Export ", true},
        {" Paste Attributes\t", true},
        {"Exports", false},
        {"Generate Proxy Media", true},
        {"Select File/Folder", true},
        {"Wedding", false},
        {"Export\n", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isRejectedProjectName(QString::fromUtf8(row.name)), row.rejected) << row.name;
}

TEST(ProjectNameRules, BaseNames)
{
    struct Row {
        const char *name;
        const char *base;
    };
    // The base is lower case, without the last extension and without one trailing mark such as a
    // version, final, copy, WIP or a bracketed number. "Spot v2 final" loses only "final", and a
    // name made only of a year leaves nothing.
    const Row rows[] = {
        {"Wedding_Final.PSD", "wedding"},
        {"Wedding v3.psd", "wedding"},
        {"Spot v2 final", "spot v2"},
        {"Clip (2)", "clip"},
        {"2024", ""},
        {"Ads v1", "ads"},
        {"Brochure-draft.indd", "brochure"},
        {"Logo REV.ai", "logo"},
        {"Song r12.logicx", "song"},
        {"Scene.blend.psd", "scene.blend"},
        {"Budget.xlsx", "budget"},
        {"Poster copy", "poster"},
        {"Report", "report"},
        {"Trailer_WIP", "trailer"},
        {"  Trailer_WIP  ", "trailer_wip"}, // the mark must end the name as given
    };
    for (const Row &row : rows)
        EXPECT_EQ(baseProjectName(QString::fromUtf8(row.name)), QString::fromUtf8(row.base)) << row.name;
}

TEST(ProjectNameRules, UntitledNames)
{
    struct Row {
        const char *name;
        bool untitled;
    };
    const Row rows[] = {
        {"Untitled-3", true},
        {"Bez názvu", true},
        {"Bez nazvu", false},
        {"Documentary cut", true},
        {"Novy projekt", false},
        {"Nový projekt", true},
        {"Nový projekt 2", false},
        {" untitled", false},
        {"UNTITLED", true},
        {"Untitled Project 4", true},
        {"名称未設定-2", true},
        {"名称未設定", true},
        {"Без названия 5", true},
        {"My Project", true},
        {"My Projection", false},
        {"New Design 7", true},
        {"Dokumentation", true},
        {"Wedding", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isUntitledName(QString::fromUtf8(row.name)), row.untitled) << row.name;
}

// The name is composed before comparing, so a decomposed accent still matches the placeholder.
TEST(ProjectNameRules, UntitledNamesCompareComposed)
{
    // "Bez názvu" with the accent written as a combining mark.
    EXPECT_TRUE(isUntitledName(QStringLiteral("Bez na\u0301zvu")));
}

TEST(ProjectNameRules, NewProjectColoursComeFromThePalette)
{
    const QStringList &palette = newProjectColors();
    ASSERT_EQ(palette.size(), 12);
    const QSet<QString> allowed(palette.begin(), palette.end());
    QSet<QString> seen;
    for (int i = 0; i < 600; ++i) {
        const QString colour = randomProjectColor();
        ASSERT_TRUE(allowed.contains(colour)) << qPrintable(colour);
        seen.insert(colour);
    }
    // 600 uniform draws miss one of twelve colours with a probability of about 10^-21.
    EXPECT_EQ(seen, allowed);
}
