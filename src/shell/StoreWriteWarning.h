#pragma once

#include <QString>

namespace tolm {

// The popover's warning while the store cannot be written: "Nedá sa ukladať: " and the reason in the
// user's words, from the store's result code (SQLITE_FULL…); the store's own message for any other.
QString storeWriteWarning(int resultCode, const QString &storeMessage);

} // namespace tolm
