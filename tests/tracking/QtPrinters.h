#pragma once

// Lets GoogleTest print Qt texts and detection results readably in failure messages.
#include "tracking/CreativeAppInfo.h"

#include <QString>

#include <optional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace tolm {

inline void PrintTo(const CreativeAppInfo &info, std::ostream *out)
{
    *out << info.source.toStdString() << " \"" << info.projectName.toStdString() << "\" event "
         << info.eventName.value_or(QStringLiteral("-")).toStdString() << " path "
         << info.filePath.value_or(QStringLiteral("-")).toStdString();
}

} // namespace tolm
