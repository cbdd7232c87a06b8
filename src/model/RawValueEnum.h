#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tolm {

// The case among `cases` whose raw text (`rawValue(case)`) equals `raw` exactly, case-sensitively;
// absent when none does. Enumerations stored by their raw text read themselves back with it.
template <typename E, std::size_t N> std::optional<E> caseFromRawValue(const std::array<E, N> &cases, QStringView raw)
{
    for (E candidate : cases) {
        if (rawValue(candidate) == raw)
            return candidate;
    }
    return std::nullopt;
}

} // namespace tolm
