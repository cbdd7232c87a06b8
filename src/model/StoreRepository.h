#pragma once

// Internal to the store: the records of one type in one context (identity map, pending changes, SQL).

#include "model/ModelContext.h"
#include "model/NormalizedText.h"
#include "model/SqliteDatabase.h"
#include "model/StoreColumns.h"
#include "model/StoreLog.h"

#include <unordered_map>
#include <vector>

namespace tolm::store {

// What a transaction did to a record since it began, to put the changes back in the queue when the
// transaction has to be rolled back.
struct JournalEntry {
    std::shared_ptr<Record> record;
    bool inserted = false;
    bool updated = false;
};

class RepositoryBase {
public:
    virtual ~RepositoryBase() = default;
    virtual bool hasPending() const = 0;
    virtual bool flushInserts() = 0;
    virtual bool flushUpdates() = 0;
    virtual bool flushDeletes() = 0;
    // After a rollback: queue again what the rolled-back transaction wrote.
    virtual void requeue(const JournalEntry &entry) = 0;
    virtual void detachAll() = 0;
    // One line for each pending change, naming the record (for the log when changes are lost).
    virtual QStringList describePending() const = 0;
};

template <class R> struct HasParent {
    static constexpr bool value = requires { typename R::Parent; };
};

} // namespace tolm::store
