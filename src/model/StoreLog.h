#pragma once

#include <QLoggingCategory>

namespace tolm {

// Diagnostics of the record store: absorbed save, fetch and file failures.
Q_DECLARE_LOGGING_CATEGORY(lcStore)

} // namespace tolm
