/*
 * Recognises creative applications among the running ones by case-insensitive substring or exact
 * matches on bundle id and name. It also supplies the popover's badge codes, colours and texts,
 * and the rule for showing the permission banner. runningCreativeApps keeps only regular apps. It
 * puts FCP first when that exact bundle id is present, then adds each recognised code once, in
 * order of first appearance.
 */
#include "shell/RunningCreativeApps.h"

#include "model/SourceBadgeRules.h"

namespace tolm {

namespace {

// An application kind matches when the lowercased id or name contains any entry of a Contains list
// or equals any entry of an Equals list.
struct CodeRule {
    const char *code;
    QList<const char *> idContains;
    QList<const char *> nameContains;
    QList<const char *> idEquals;
    QList<const char *> nameEquals;
};

const QList<CodeRule> &codeRules()
{
    // Rules are tried in this order and the first match wins. All patterns are lowercase because
    // both inputs are lowercased before comparison.
    static const QList<CodeRule> rules = {
        {"Pr", {"premiere"}, {"premiere"}, {}, {}},
        {"Ae", {"aftereffects"}, {"after effects"}, {}, {}},
        {"Ps", {"photoshop"}, {"photoshop"}, {}, {}},
        {"Ai", {"illustrator"}, {"illustrator"}, {}, {}},
        {"Id", {"indesign"}, {"indesign"}, {}, {}},
        {"Lr", {"lightroomclassic", "lightroomcc"}, {"lightroom"}, {}, {}},
        {"Cap", {"lvoverseas"}, {}, {}, {"capcut"}},
        {"Cvn", {"canva"}, {}, {}, {"canva"}},
        {"DVR", {"davinciresol"}, {"davinci"}, {}, {}},
        {"Bnd", {"blenderfoundation"}, {}, {}, {"blender"}},
        {"Fg", {"figma"}, {}, {}, {"figma"}},
        {"Lo", {}, {"logic pro"}, {"com.apple.logic10"}, {}},
    };
    return rules;
}

bool anyContains(const QString &text, const QList<const char *> &needles)
{
    for (const char *needle : needles) {
        if (text.contains(QLatin1String(needle)))
            return true;
    }
    return false;
}

bool anyEquals(const QString &text, const QList<const char *> &values)
{
    for (const char *value : values) {
        if (text == QLatin1String(value))
            return true;
    }
    return false;
}

} // namespace

QString runningAppBadgeCode(const RunningApplication &app)
{
    // Lowercasing makes the match case-insensitive: an id written with capitals still contains its
    // all-lowercase pattern.
    const QString id = app.bundleId.toLower();
    const QString name = app.name.toLower();
    for (const CodeRule &rule : codeRules()) {
        if (anyContains(id, rule.idContains) || anyEquals(id, rule.idEquals) || anyContains(name, rule.nameContains) ||
            anyEquals(name, rule.nameEquals))
            return QString::fromLatin1(rule.code);
    }
    return {};
}

QStringList runningCreativeApps(const QList<RunningApplication> &running)
{
    QList<RunningApplication> regular;
    for (const RunningApplication &app : running) {
        if (app.regular)
            regular << app;
    }
    QStringList codes;
    for (const RunningApplication &app : regular) {
        // This bundle id has no CodeRule and is compared exactly, case included. It is checked
        // separately so its code comes before all others, and the break adds it only once.
        if (app.bundleId == QLatin1String("com.apple.FinalCut")) {
            codes << QStringLiteral("FCP");
            break;
        }
    }
    for (const RunningApplication &app : regular) {
        const QString code = runningAppBadgeCode(app);
        // Unrecognised apps are skipped, and repeats are dropped: two apps matching one rule give
        // one code, at the first app's position.
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

QColor appBadgeColor(const QString &code)
{
    struct Entry {
        const char *code;
        float r, g, b;
    };
    static const Entry colours[] = {
        {"FCP", 0.0f, 0.48f, 1.0f}, // the standard blue
        {"Pr", 0.55f, 0.25f, 0.85f},  {"Ae", 0.5f, 0.45f, 0.9f},    {"Ps", 0.1f, 0.45f, 0.85f},
        {"Ai", 0.95f, 0.5f, 0.05f},   {"Id", 0.86f, 0.15f, 0.4f},   {"Lr", 0.0f, 0.38f, 0.72f},
        {"Cap", 0.08f, 0.08f, 0.08f}, {"Cvn", 0.54f, 0.23f, 0.95f}, {"DVR", 0.72f, 0.44f, 0.0f},
        {"Bnd", 0.93f, 0.38f, 0.0f},  {"Fg", 0.97f, 0.27f, 0.13f},  {"Lo", 0.8f, 0.05f, 0.13f},
    };
    // Any unknown code, the empty one included, falls through to the gray below.
    for (const Entry &e : colours) {
        if (code == QLatin1String(e.code))
            return QColor::fromRgbF(e.r, e.g, e.b);
    }
    return QColor::fromRgbF(0.56f, 0.56f, 0.58f); // the standard gray
}

QString badgeText(const QString &code)
{
    return sourceBadgeText(code);
}

bool permissionBannerVisible(bool dismissed, bool accessibilityTrusted, bool windowListReadable)
{
    // Either permission alone, or a dismissal, hides the banner.
    return !dismissed && !accessibilityTrusted && !windowListReadable;
}

} // namespace tolm
