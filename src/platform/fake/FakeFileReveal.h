#pragma once

#include "platform/FileReveal.h"

#include <QStringList>

namespace tolm {

// Records the files it is asked to show.
class FakeFileReveal : public FileReveal {
public:
    void reveal(const QString &path) override { revealed << path; }
    QString fileManagerName() const override { return QStringLiteral("Zobraziť v správcovi súborov"); }
    QStringList revealed;
};

} // namespace tolm
