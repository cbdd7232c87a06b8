/*
 * Checks parseFCPWindowTitle against a table of window titles and the project name each should
 * give, where a null project means no result.
 */
#include "tracking/FCPTitleParser.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(FCPTitleParser, Titles)
{
    struct Row {
        const char *title;
        const char *project; // nullptr: nothing
    };
    // Em dash, en dash and hyphen all separate parts, and the last part wins. With an em dash
    // present, a hyphen inside a part stays, as "A — B - C" shows. Blank titles and the bare
    // application name give nothing.
    const Row rows[] = {
        {"Spot 30s — Final Cut Pro", "Spot 30s"},
        {"SPOT 30S - FINAL CUT PRO", "SPOT 30S"},
        {"Spot 30s – Final Cut Pro", "Spot 30s"},
        {"Final Cut Pro — Client A — Spot 30s", "Spot 30s"},
        {"Library — Event — Project", "Project"},
        {"Client A - Spot - Final Cut Pro", "Spot"},
        {"Final Cut Pro", nullptr},
        {"final cut pro", "final cut pro"},
        {"   ", nullptr},
        {"", nullptr},
        {" — Final Cut Pro", nullptr},
        {"Spot — ", "Spot —"},
        {"Spot —  ", "Spot —"},
        {"Spot\t", "Spot"},
        {"A — B - C", "B - C"},
    };
    for (const Row &row : rows) {
        const auto result = parseFCPWindowTitle(QString::fromUtf8(row.title));
        if (row.project)
            EXPECT_EQ(result, QString::fromUtf8(row.project)) << row.title;
        else
            EXPECT_FALSE(result.has_value()) << row.title;
    }
}
