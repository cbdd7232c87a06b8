#include "tracking/EngineLog.h"

namespace tolm {
Q_LOGGING_CATEGORY(lcEngine, "tolm.tracking.engine")
}
