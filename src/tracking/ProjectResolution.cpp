#include "tracking/ProjectResolution.h"

#include "model/ModelContext.h"
#include "tracking/ProjectNameRules.h"
#include "model/NormalizedText.h"
#include "tracking/TextRules.h"

#include <QLoggingCategory>

namespace tolm {

Q_LOGGING_CATEGORY(lcProjectResolution, "tolm.tracking.projects")

namespace {

constexpr qsizetype kMinimumBaseLength = 4;

// A renamed project is found by the name it was detected under only when that name stands for one
// document: a placeholder ("Untitled-1", "untitled.blend") is what every later unsaved document of the
// application is called, and each of those begins a placeholder project of its own. A real name that
// only begins like a placeholder ("Documentary cut") names its one document.
bool findsRenamedProject(const QString &detectedName) { return !isPlaceholderName(detectedName); }

} // namespace

ProjectPtr resolveProject(ModelContext &context, const QString &name, const std::optional<QString> &groupName,
                          const QString &appSource, const std::optional<QString> &filePath, const Clock &clock)
{
    const QString n = toNfc(text::withoutControlCharacters(name));
    const std::optional<QString> g = toNfc(text::withoutControlCharacters(groupName));
    if (isRejectedProjectName(n))
        return nullptr;

    // The project of that name; failing that, one tracking detected under that name that the user has
    // renamed since (a project made by hand has no detected name and is found by its name only), unless
    // the name is a placeholder.
    const auto sameApplication = [&](FCPProject::Column column) {
        return context.tryFetch(Query<FCPProject>()
                                    .where(column, Compare::Equal, n)
                                    .where(FCPProject::Column::appSource, Compare::Equal, appSource)
                                    .where(FCPProject::Column::isArchived, Compare::Equal, false));
    };
    auto found = sameApplication(FCPProject::Column::name);
    if (found && found->isEmpty() && findsRenamedProject(n))
        found = sameApplication(FCPProject::Column::autoDetectedName);
    if (!found) {
        qCWarning(lcProjectResolution) << "store did not answer; no project for" << n << "this time";
        return nullptr;
    }
    if (!found->isEmpty()) {
        const ProjectPtr project = found->first();
        if (project->isIgnored())
            return nullptr;
        if (!project->eventName() && g)
            project->setEventName(g);
        if (!project->originalFilePath() && filePath)
            project->setOriginalFilePath(filePath);
        return project;
    }

    const ProjectPtr project = FCPProject::create(n, g, randomProjectColor(), appSource, clock);
    project->setOriginalFilePath(filePath);
    project->setAutoDetectedName(n);
    context.insert(project);
    autoAssignGroup(*project, context);
    return project;
}

bool isProjectOfDetection(const FCPProject &project, const QString &name, const QString &appSource)
{
    if (!text::sameName(project.appSource(), appSource))
        return false;
    const std::optional<QString> &detectedAs = project.autoDetectedName();
    return text::sameName(project.name(), name)
        || (detectedAs && !detectedAs->isEmpty() && findsRenamedProject(*detectedAs)
            && text::sameName(*detectedAs, name));
}

void autoAssignGroup(FCPProject &project, ModelContext &context)
{
    if (project.eventName())
        return;
    const QString base = baseProjectName(project.name());
    if (text::graphemeLength(base) < kMinimumBaseLength)
        return;
    const auto grouped = context.tryFetch(Query<FCPProject>()
                                              .whereNotNull(FCPProject::Column::eventName)
                                              .where(FCPProject::Column::isArchived, Compare::Equal, false));
    if (!grouped) {
        qCWarning(lcProjectResolution) << "store did not answer; no group looked up for" << project.name();
        return;
    }
    for (const ProjectPtr &candidate : *grouped) {
        if (!text::sameName(candidate->appSource(), project.appSource()))
            continue;
        const QString candidateBase = baseProjectName(candidate->name());
        if (text::graphemeLength(candidateBase) >= kMinimumBaseLength && text::sameName(candidateBase, base)) {
            project.setEventName(candidate->eventName());
            return;
        }
    }
}

} // namespace tolm
