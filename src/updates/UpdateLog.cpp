/*
 * Defines the logging category that the update code writes its messages to.
 */
#include "updates/UpdateLog.h"

Q_LOGGING_CATEGORY(lcUpdates, "tolm.updates")
