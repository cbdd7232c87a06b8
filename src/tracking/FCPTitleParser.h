#pragma once

#include <QString>

#include <optional>

namespace tolm {

// The project named by one Final Cut Pro window title: the title without its " — Final Cut Pro" ending,
// and of "Library — Event — Project" the last part. Nothing for an empty title or "Final Cut Pro" alone.
std::optional<QString> parseFCPWindowTitle(const QString &title);

} // namespace tolm
