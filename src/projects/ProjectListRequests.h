#pragma once

#include "model/FCPProject.h"
#include "projects/ProjectGrouping.h"

#include <QObject>

#include <optional>

namespace tolm {

// The requests of the project list for a sheet or a confirmation: the list asks, the sheets' presenter
// (connected to these signals) shows what is asked and calls the group operations and project actions
// when the user confirms. Nothing is changed by asking; with no presenter connected a request does
// nothing.
class ProjectListRequests : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The new-project sheet, proposing a group (none: no group proposed).
    void newProjectRequested(const std::optional<QString> &group);
    // The new-group sheet; the group it creates takes `pendingProject` in when one is given.
    void newGroupRequested(const tolm::ProjectPtr &pendingProject);
    void groupRecolorRequested(const QString &group);
    void groupRenameRequested(const QString &group);
    // The report export of a group, over the projects the group listed when asked.
    void groupExportRequested(const tolm::EventGroup &group);
    // The delete-group confirmation.
    void groupDeleteRequested(const tolm::EventGroup &group);
    void projectRecolorRequested(const tolm::ProjectPtr &project);
    void projectRenameRequested(const tolm::ProjectPtr &project);
    // The delete-project confirmation.
    void projectDeleteRequested(const tolm::ProjectPtr &project);
    // The bulk-delete confirmation for the projects picked in bulk mode.
    void bulkDeleteRequested();
};

} // namespace tolm
