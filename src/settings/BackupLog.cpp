/*
 * Defines the tolm.backup logging category used by backup and restore diagnostics.
 */
#include "settings/BackupLog.h"

namespace tolm {

Q_LOGGING_CATEGORY(lcBackup, "tolm.backup")

} // namespace tolm
