#include "model/StoreLog.h"

namespace tolm {

Q_LOGGING_CATEGORY(lcStore, "tolm.store")

} // namespace tolm
