#pragma once

#include "model/FCPProject.h"

#include <QString>

#include <optional>

// Turning a detected document into the project its time is booked on.
namespace tolm {

class ModelContext;

// The project for a detection: the non-archived project of that name (compared in Form C) and application
// code, else the one tracking first detected under that name (renamed by the user since) when that name
// is no placeholder of an unsaved document, or a new one with a palette colour, the detected group and
// file path, and the group of a related project when the detection has none. A found project only gains
// a group or a file path it lacks.
//
// Null means "do not track": the name is a window or dialog title, the project is ignored, or the store
// could not answer (nothing is created then, so that a store that fails for a moment does not leave a
// second project of the same name; the next detection tries again). A new project is inserted into the
// context but not saved: the caller saves.
ProjectPtr resolveProject(ModelContext &context, const QString &name, const std::optional<QString> &groupName,
                          const QString &appSource, const std::optional<QString> &filePath,
                          const Clock &clock = SystemClock::shared());

// Whether a detected name of an application is this project's: its application code and either its name or
// the name tracking detected it under, so that a renamed project keeps its document. A placeholder it was
// detected under ("Untitled-1") does not count, as in resolveProject.
bool isProjectOfDetection(const FCPProject &project, const QString &name, const QString &appSource);

// Gives a new project without a group the group of the first grouped, non-archived project of the same
// application whose base name (at least 4 characters) equals its own.
void autoAssignGroup(FCPProject &project, ModelContext &context);

} // namespace tolm
