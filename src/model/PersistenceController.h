#pragma once

#include "model/ModelContext.h"
#include "model/StoreBackupSteps.h"
#include "model/StoreLocation.h"

#include <memory>

namespace tolm {

// Opens the application's one store and hands out its main context, the single context through which
// the whole application reads and writes records on the main thread.
class PersistenceController {
public:
    // The opening sequence, in this order: the one-time move of former store files, the three backup
    // steps (version-change backup, pending restore, restore when the store file is missing), then
    // opening the store (creating an empty one when there is no file). Null and the message to show
    // ("Tolm cannot open its store <file>: " and the reason) when the store cannot be opened.
    static std::unique_ptr<PersistenceController> open(const StoreLocation &location, StoreBackupSteps &backups,
                                                       QString *failure);

    // Runs the opening sequence at the standard location and keeps the result as the shared instance.
    // Called once at start-up, before anything else uses the store. Returns "" on success, otherwise the
    // message to print before the program ends with a failure status.
    static QString openShared(StoreBackupSteps &backups);
    static QString openShared(StoreBackupSteps &backups, const StoreLocation &location);
    // The shared instance; openShared() must have succeeded.
    static PersistenceController &shared();
    static bool hasShared();
    // Replaces (or with null, drops) the shared instance; for tests.
    static void setShared(std::unique_ptr<PersistenceController> controller);

    // The store file at the standard location (its folder is made when missing).
    static QString storeURL();

    ModelContext &mainContext() { return *m_context; }
    const StoreLocation &location() const { return m_location; }

private:
    PersistenceController(StoreLocation location, std::unique_ptr<ModelContext> context);

    StoreLocation m_location;
    std::unique_ptr<ModelContext> m_context;
};

} // namespace tolm
