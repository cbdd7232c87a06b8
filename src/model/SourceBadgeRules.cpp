/*
 * Maps a project's application code to its badge text and colour, and builds a group header's
 * badges by filtering a fixed code order against the codes its projects carry. Unknown codes are
 * not rejected: they get the default colour and never appear in a group header.
 */
#include "model/SourceBadgeRules.h"

#include "model/FCPProject.h"

#include <QSet>

namespace tolm {

QString sourceBadgeText(const QString &code)
{
    // Only the shown text changes; the colour table below is keyed by the stored code "Cvn".
    return code == QLatin1String("Cvn") ? QStringLiteral("Cnv") : code;
}

QColor sourceBadgeColor(const QString &code)
{
    struct Entry {
        const char *code;
        float red, green, blue;
    };
    static const Entry table[] = {
        {"Pr", 0.55f, 0.45f, 1.0f},   {"Ae", 0.18f, 0.38f, 0.95f}, {"Ps", 0.12f, 0.63f, 1.0f},
        {"Ai", 1.0f, 0.6f, 0.0f},     {"Id", 0.86f, 0.15f, 0.4f},  {"Lr", 0.0f, 0.38f, 0.72f},
        {"Cap", 0.08f, 0.08f, 0.08f}, {"Cvn", 0.54f, 0.23f, 0.95f}, {"DVR", 0.72f, 0.44f, 0.0f},
        {"Bnd", 0.93f, 0.38f, 0.0f},  {"Fg", 0.97f, 0.27f, 0.13f},  {"Lo", 0.8f, 0.05f, 0.13f},
        {"Web", 0.05f, 0.55f, 0.35f},
    };
    // Linear scan with exact, case-sensitive comparison; a code not in the table falls through to
    // the default blue.
    for (const Entry &entry : table) {
        if (code == QLatin1String(entry.code))
            return QColor::fromRgbF(entry.red, entry.green, entry.blue);
    }
    return QColor::fromRgbF(0.0f, 0.45f, 0.95f);
}

const QStringList &groupBadgeCodeOrder()
{
    // "FCP" has no entry in the colour table, so its badge takes the default blue; "Web" is absent
    // here, so a group header never shows it.
    static const QStringList order = {"FCP", "Pr", "Ae", "Ps", "Ai", "Id", "Lr", "Cap", "Cvn", "DVR", "Bnd", "Fg", "Lo"};
    return order;
}

QStringList groupSourceCodes(const QList<std::shared_ptr<FCPProject>> &projects)
{
    QSet<QString> present;
    // The set collapses duplicates; codes missing from the order list are dropped by the loop
    // below.
    for (const auto &project : projects)
        present.insert(project->appSource());
    QStringList codes;
    for (const QString &code : groupBadgeCodeOrder()) {
        if (present.contains(code))
            codes.append(code);
    }
    return codes;
}

QString webBadgeCode(const FCPProject &project)
{
    const auto &pattern = project.urlPattern();
    return pattern && !pattern->isEmpty() ? QString::fromLatin1(kWebBadgeCode) : QString();
}

} // namespace tolm
