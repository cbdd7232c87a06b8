/*
 * Checks the small badge that labels a project's source app. It covers the label text and colour
 * for each code, the set of badges a group header shows for a list of projects, the web badge that
 * follows a project's URL pattern, and the AppSourceBadge widget with its static paint routine.
 * projectFrom builds a project that differs only in its app code and URL pattern, since those are
 * the only inputs the badge rules read here.
 */
#include "model/FCPProject.h"
#include "ui/AppSourceBadge.h"
#include "model/SourceBadgeRules.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// Leaving urlPattern as nullopt gives a project with no pattern at all. An empty QString passed
// here is a present but empty pattern.
ProjectPtr projectFrom(const QString &code, std::optional<QString> urlPattern = std::nullopt)
{
    auto project = FCPProject::create(QStringLiteral("P"), std::nullopt, QStringLiteral("#336699"), code, 0,
                                      QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC));
    project->setUrlPattern(urlPattern);
    return project;
}

// One row of the badge table: the code passed in, the label expected for it, and its expected
// colour.
struct BadgeCase {
    const char *code;
    const char *text;
    int red, green, blue; // 0..255 of the sRGB components
};

} // namespace

// A code without its own entry falls back to the shared blue 0,115,242; FCP, Xco, Doc, Key,
// lowercase pr and Canva all do. Matching is case-sensitive, since "pr" does not get Pr's purple.
// The label is not always the code itself: Cvn shows as "Cnv". Every colour must be fully opaque.
TEST(SourceBadge, TextAndColourOfEveryCode)
{
    // Components written as the table gives them (0.55 → 140, 0.45 → 115 …), rounded to 8 bits.
    const BadgeCase cases[] = {
        {"Pr", "Pr", 140, 115, 255},  {"Ae", "Ae", 46, 97, 242},    {"Ps", "Ps", 31, 161, 255},
        {"Ai", "Ai", 255, 153, 0},    {"Id", "Id", 219, 38, 102},   {"Lr", "Lr", 0, 97, 184},
        {"Cap", "Cap", 20, 20, 20},   {"Cvn", "Cnv", 138, 59, 242}, {"DVR", "DVR", 184, 112, 0},
        {"Bnd", "Bnd", 237, 97, 0},   {"Fg", "Fg", 247, 69, 33},    {"Lo", "Lo", 204, 13, 33},
        {"Web", "Web", 13, 140, 89},  {"FCP", "FCP", 0, 115, 242},  {"Xco", "Xco", 0, 115, 242},
        {"Doc", "Doc", 0, 115, 242},  {"Key", "Key", 0, 115, 242},  {"pr", "pr", 0, 115, 242},
        {"Canva", "Canva", 0, 115, 242},
    };
    for (const BadgeCase &c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(sourceBadgeText(code), QString::fromLatin1(c.text)) << c.code;
        // Converting with toRgb before reading the components makes the checks hold whatever
        // colour spec the function returns.
        const QColor colour = sourceBadgeColor(code);
        EXPECT_EQ(colour.toRgb().red(), c.red) << c.code;
        EXPECT_EQ(colour.toRgb().green(), c.green) << c.code;
        EXPECT_EQ(colour.toRgb().blue(), c.blue) << c.code;
        EXPECT_EQ(colour.alpha(), 255) << c.code;
    }
}

// The header keeps only codes found in its own table, drops repeats, and sorts by table order, not
// by project order. For example, {Ps, FCP, Ps, Xco} gives {FCP, Ps}. Empty codes, Doc, Web, Key
// and Xco are all dropped.
TEST(SourceBadge, GroupHeaderShowsEachListedCodeOnceInTableOrder)
{
    struct Case {
        const char *name;
        QStringList projectCodes;
        QStringList badges;
    } cases[] = {
        {"mixed with a repeat and an office code", {"Ps", "FCP", "Ps", "Xco"}, {"FCP", "Ps"}},
        {"hand-made projects only", {"", ""}, {}},
        {"codes outside the header table only", {"Doc", "Web", "Key"}, {}},
        {"reverse order comes out in table order", {"Lo", "Fg", "Cvn", "Pr"}, {"Pr", "Cvn", "Fg", "Lo"}},
        {"no projects", {}, {}},
    };
    for (const Case &c : cases) {
        QList<ProjectPtr> projects;
        for (const QString &code : c.projectCodes)
            projects << projectFrom(code);
        EXPECT_EQ(groupSourceCodes(projects), c.badges) << c.name;
    }
}

// Any pattern that is present gives "Web", even one made only of spaces, because the pattern is
// not trimmed. An empty pattern, like an absent one, gives an empty code.
TEST(SourceBadge, WebBadgeFollowsThePatternUntrimmed)
{
    EXPECT_EQ(webBadgeCode(*projectFrom("Doc", QStringLiteral("invoices"))), QStringLiteral("Web"));
    EXPECT_EQ(webBadgeCode(*projectFrom("Doc", QStringLiteral("  "))), QStringLiteral("Web"));
    EXPECT_EQ(webBadgeCode(*projectFrom("Doc", QString())), QString());
    EXPECT_EQ(webBadgeCode(*projectFrom("Doc")), QString());
}

// Showing the parent row is what lets isVisible report true for a child. setSource switches
// visibility both ways: an empty code hides the badge, and a real code shows it again.
TEST(SourceBadge, WidgetShowsNothingForAnEmptyCode)
{
    QWidget row;
    AppSourceBadge canva(QStringLiteral("Cvn"), &row);
    AppSourceBadge none(QString(), &row);
    row.show();
    EXPECT_TRUE(canva.isVisible());
    EXPECT_EQ(canva.text(), QStringLiteral("Cnv"));
    EXPECT_FALSE(none.isVisible());
    canva.setSource(QString());
    EXPECT_FALSE(canva.isVisible());
    none.setSource(QStringLiteral("Web"));
    EXPECT_TRUE(none.isVisible());
    // The widget's colour comes from the same rules as sourceBadgeColor.
    EXPECT_EQ(none.colour(), sourceBadgeColor(QStringLiteral("Web")));
}

// paint returns the width it drew: 0 for an empty code, and otherwise the same width badgeSize
// reports, which is wider than the padding on both sides.
TEST(SourceBadge, PaintedBadgeFillsItsColourAndReportsItsWidth)
{
    QImage image(60, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QFont base;
    EXPECT_EQ(AppSourceBadge::paint(painter, {2, 2}, QString(), base), 0);
    const int width = AppSourceBadge::paint(painter, {2, 2}, QStringLiteral("Ai"), base);
    // Painting is ended before the pixels are read back.
    painter.end();
    EXPECT_EQ(width, AppSourceBadge::badgeSize(QStringLiteral("Ai"), base).width());
    EXPECT_GT(width, 2 * AppSourceBadge::kHorizontalPadding);
    // Inside the padding, left of the text, the badge colour shows.
    EXPECT_EQ(image.pixel(4, 8), sourceBadgeColor(QStringLiteral("Ai")).rgb());
    // Three pixels past the reported right edge, the image is still white, so paint draws no wider
    // than the width it returns.
    EXPECT_EQ(image.pixel(2 + width + 3, 8), QColor(Qt::white).rgb());
}
