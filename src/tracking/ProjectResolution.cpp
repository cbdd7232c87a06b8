#include "tracking/ProjectResolution.h"

#include "model/FCPProject.h"
#include "model/ModelContext.h"
#include "tracking/ProjectNameRules.h"
#include "tracking/TextRules.h"

namespace tolm {

std::shared_ptr<FCPProject> resolveProject(ModelContext &context, const QString &name,
                                           const std::optional<QString> &groupName, const QString &appCode,
                                           const std::optional<QString> &filePath)
{
    const QString n = text::composed(name);
    const std::optional<QString> g = groupName ? std::optional<QString>(text::composed(*groupName)) : std::nullopt;
    if (isRejectedProjectName(n))
        return nullptr;
    const ProjectPtr found = context.fetchFirst(Query<FCPProject>()
                                                    .where(FCPProject::Column::name, Compare::Equal, n)
                                                    .where(FCPProject::Column::appSource, Compare::Equal, appCode)
                                                    .where(FCPProject::Column::isArchived, Compare::Equal, false));
    if (found) {
        if (found->isIgnored())
            return nullptr;
        if (!found->eventName() && g)
            found->setEventName(g);
        if (!found->originalFilePath() && filePath)
            found->setOriginalFilePath(filePath);
        return found;
    }
    const ProjectPtr project = FCPProject::create(n, g, randomProjectColor(), appCode);
    project->setOriginalFilePath(filePath);
    project->setAutoDetectedName(n);
    context.insert(project);
    return project;
}

} // namespace tolm
