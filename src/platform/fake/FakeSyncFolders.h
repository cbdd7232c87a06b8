#pragma once

#include "platform/SyncFolders.h"

namespace tolm {

// Synced folders that a test names.
class FakeSyncFolders final : public SyncFolders {
public:
    QStringList roots() const override { return m_roots; }
    void setRoots(const QStringList &roots) { m_roots = roots; }

private:
    QStringList m_roots;
};

} // namespace tolm
