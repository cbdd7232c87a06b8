/*
 * Maps an application's bundle identifier and display name to a short application code by walking
 * a fixed table of rules, with both inputs lower-cased first. The first row that matches wins, so
 * the order of the table decides between rows that could both match.
 */
#include "tracking/ApplicationCodes.h"

#include <array>

namespace tolm {

namespace {

// Contains matches a substring anywhere; Is needs the whole lower-cased text to be equal.
enum class Test { Contains, Is };

// A row matches when the identifier passes idTest against id, or contains id2, or the name passes
// nameTest against name; any one of these is enough.
struct Rule {
    const char *code;
    Test idTest;
    const char *id;
    const char *id2; // a second identifier text that also passes (contains), or nullptr
    Test nameTest;
    const char *name;
};

// Tried in order; within a row the identifier test comes first.
constexpr std::array<Rule, 19> kRules{{
    {"Pr", Test::Contains, "premiere", nullptr, Test::Contains, "premiere"},
    {"Ae", Test::Contains, "aftereffects", nullptr, Test::Contains, "after effects"},
    {"Ps", Test::Contains, "photoshop", nullptr, Test::Contains, "photoshop"},
    {"Ai", Test::Contains, "illustrator", nullptr, Test::Contains, "illustrator"},
    {"Id", Test::Contains, "indesign", nullptr, Test::Contains, "indesign"},
    {"Lr", Test::Contains, "lightroomclassic", "lightroomcc", Test::Contains, "lightroom"},
    {"Cap", Test::Contains, "lvoverseas", nullptr, Test::Is, "capcut"},
    {"Cvn", Test::Contains, "canva", nullptr, Test::Is, "canva"},
    {"DVR", Test::Contains, "davinciresol", nullptr, Test::Contains, "davinci resolve"},
    {"Bnd", Test::Contains, "blenderfoundation", nullptr, Test::Is, "blender"},
    {"Fg", Test::Contains, "figma", nullptr, Test::Is, "figma"},
    {"Lo", Test::Is, "com.apple.logic10", nullptr, Test::Contains, "logic pro"},
    {"Xco", Test::Contains, "com.apple.dt.xcode", nullptr, Test::Is, "xcode"},
    {"Doc", Test::Contains, "microsoft.word", nullptr, Test::Is, "microsoft word"},
    {"Xls", Test::Contains, "microsoft.excel", nullptr, Test::Is, "microsoft excel"},
    {"Ppt", Test::Contains, "microsoft.powerpoint", nullptr, Test::Contains, "powerpoint"},
    {"Pgs", Test::Is, "com.apple.iwork.pages", nullptr, Test::Is, "pages"},
    {"Num", Test::Is, "com.apple.iwork.numbers", nullptr, Test::Is, "numbers"},
    {"Key", Test::Is, "com.apple.iwork.keynote", nullptr, Test::Is, "keynote"},
}};

bool passes(Test test, const QString &text, const char *pattern)
{
    // Every pattern in the table is lower-case, so it compares directly against the lower-cased
    // inputs.
    const QString p = QString::fromUtf8(pattern);
    return test == Test::Is ? text == p : text.contains(p);
}

} // namespace

std::optional<QString> creativeAppCode(const QString &bundleId, const QString &name)
{
    // QString::toLower is the locale-free default mapping.
    const QString id = bundleId.toLower();
    const QString display = name.toLower();
    // Example: an identifier "org.x.tool" with the name "Tool" passes no row and yields no code,
    // while a name test of kind Is rejects any name that merely contains the pattern.
    for (const Rule &rule : kRules) {
        if (passes(rule.idTest, id, rule.id) || (rule.id2 && passes(Test::Contains, id, rule.id2))
            || passes(rule.nameTest, display, rule.name))
            return QString::fromLatin1(rule.code);
    }
    // No row matched; this is also the result when both inputs are empty, since every pattern is
    // non-empty.
    return std::nullopt;
}

} // namespace tolm
