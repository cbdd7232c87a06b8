#pragma once

#include <QString>

#include <optional>

namespace tolm {

// What a detection in a creative or office application found: the application code, the document or
// project name (never empty), a group name (only some Premiere Pro titles carry one) and the document's
// path (only the open-file scan knows it).
struct CreativeAppInfo {
    QString source;
    QString projectName;
    std::optional<QString> eventName;
    std::optional<QString> filePath;

    friend bool operator==(const CreativeAppInfo &, const CreativeAppInfo &) = default;
};

} // namespace tolm
