/*
 * Defines the lcProjects logging category, named tolm.projects.
 */
#include "projects/ProjectsLog.h"

Q_LOGGING_CATEGORY(lcProjects, "tolm.projects")
