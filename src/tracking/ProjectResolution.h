#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace tolm {

class FCPProject;
class ModelContext;

// The project for a detected name: the non-archived project of that name and application code, or a
// new one. Absent for rejected names and ignored projects. Does not save.
std::shared_ptr<FCPProject> resolveProject(ModelContext &context, const QString &name,
                                           const std::optional<QString> &groupName, const QString &appCode,
                                           const std::optional<QString> &filePath);

} // namespace tolm
