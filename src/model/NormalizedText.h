#pragma once

#include <QString>

#include <optional>

namespace tolm {

// Names (of projects, groups, clients) are kept and compared in Unicode Normalization Form C.
inline QString toNfc(const QString &text) { return text.normalized(QString::NormalizationForm_C); }
inline std::optional<QString> toNfc(const std::optional<QString> &text)
{
    return text ? std::optional<QString>(toNfc(*text)) : std::nullopt;
}

} // namespace tolm
