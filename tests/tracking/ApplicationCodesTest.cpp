/*
 * Table-driven check of creativeAppCode, which maps an application identifier and a display name
 * to a short code, or to nothing. Each row carries a label that goes into its failure message. A
 * null code means no value is expected, and the failure then prints the code that came back.
 */
#include "tracking/ApplicationCodes.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(ApplicationCodes, IdentityOrDisplayNameGivesTheCodeOfTheFirstMatchingRow)
{
    struct Row {
        const char *row;
        const char *bundleId;
        const char *name;
        const char *code; // nullptr: none
    };
    // "Illustrator Photoshop" giving Ps means the Photoshop row is tried first. Identifiers match
    // whatever their capitals. "Pages 2" and "CapCut Pro" get nothing, so those names must match
    // whole.
    const Row rows[] = {
        {"premiere rush by name", "", "Adobe Premiere Rush", "Pr"},
        {"photoshop row wins over illustrator", "", "Illustrator Photoshop", "Ps"},
        {"capitals in the identifier", "COM.ADOBE.PHOTOSHOP", "", "Ps"},
        {"lightroom cc identifier", "com.adobe.lightroomCC", "", "Lr"},
        {"logic pro x", "", "Logic Pro X", "Lo"},
        {"logic pro", "", "Logic Pro", "Lo"},
        {"pages needs the whole name", "org.example.pages2", "Pages 2", nullptr},
        {"pages", "com.apple.iWork.Pages", "", "Pgs"},
        {"blender alias", "org.blenderfoundation.blender", "Blender", "Bnd"},
        {"capcut by name only when whole", "", "CapCut Pro", nullptr},
        {"capcut by identifier", "com.lemon.lvoverseas", "", "Cap"},
        {"canva", "", "Canva", "Cvn"},
        {"resolve", "com.blackmagic-design.DaVinciResolve", "", "DVR"},
        {"word", "com.microsoft.Word", "", "Doc"},
        {"powerpoint", "", "Microsoft PowerPoint", "Ppt"},
        {"final cut pro has no code", "com.apple.FinalCut", "Final Cut Pro", nullptr},
        {"browser has no code", "com.google.Chrome", "Google Chrome", nullptr},
        {"nothing", "", "", nullptr},
    };
    for (const Row &row : rows) {
        const auto code = creativeAppCode(QString::fromUtf8(row.bundleId), QString::fromUtf8(row.name));
        // Comparing the optional to a QString checks both that a code came back and what it is.
        if (row.code)
            EXPECT_EQ(code, QString::fromLatin1(row.code)) << row.row;
        else
            EXPECT_FALSE(code.has_value()) << row.row << " gave " << code.value_or(QString()).toStdString();
    }
}
