#pragma once

// Lets GoogleTest print texts and detection results readably in failure messages.
#include "model/QtPrinters.h"
#include "tracking/CreativeAppInfo.h"

#include <ostream>

namespace tolm {

inline void PrintTo(const CreativeAppInfo &info, std::ostream *out)
{
    *out << info.source.toStdString() << " \"" << info.projectName.toStdString() << "\" event "
         << info.eventName.value_or(QStringLiteral("-")).toStdString() << " path "
         << info.filePath.value_or(QStringLiteral("-")).toStdString();
}

} // namespace tolm
