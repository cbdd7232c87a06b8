#pragma once

#include <QString>

#include <optional>

namespace tolm {

// The one way a file name is made from a document number: the PDF "F2025007.pdf", the Factur-X PDF,
// the e-invoice package and its entries, the files of a bulk export and the PDF attached to an
// e-mail. A number may hold anything the user typed, so it is made into a single plain name inside
// the chosen folder: "/", "\", ":", '"' and control characters become "-"; a number that is then
// empty, "." or ".." gives no name at all (nothing is written for it). Numbers that are valid names
// stay as they are.
//
// documentFileName("F/2025/007", ".pdf") == "F-2025-007.pdf"; documentFileName("..", ".pdf") is absent.
std::optional<QString> documentFileName(const QString &number, const QString &suffix);

} // namespace tolm
