#pragma once

#include <QMap>
#include <QPair>
#include <QString>

namespace tolm::test {

// The messages of a Qt Linguist file: (context, source) -> translation; unfinished translations read
// as empty.
using TsMessages = QMap<QPair<QString, QString>, QString>;
TsMessages readTsFile(const QString &path);

// The texts lupdate finds in a folder of src/ ("shell", "invoicing/forms"), as messages without
// translations; empty when lupdate is missing or fails.
TsMessages sourceTexts(const QString &folder);

// True when lupdate is installed.
bool haveLupdate();

} // namespace tolm::test
