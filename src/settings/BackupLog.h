#pragma once

#include <QLoggingCategory>

namespace tolm {

// Diagnostics of backups and restores: every run that fails, every archive refused.
Q_DECLARE_LOGGING_CATEGORY(lcBackup)

} // namespace tolm
