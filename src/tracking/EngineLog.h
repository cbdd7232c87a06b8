#pragma once

#include <QLoggingCategory>

namespace tolm {
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
}
