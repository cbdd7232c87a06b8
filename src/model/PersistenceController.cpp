/*
 * Opens the store through a controller that pairs a StoreLocation with a ModelContext, and keeps
 * one process-wide controller in a static slot. open() runs the legacy move and the backup steps
 * in a fixed order, then opens the context, returning null and a message on failure. openShared()
 * puts a successful result in the slot, and shared() ends the process while the slot is empty, so
 * openShared() or setShared() must come first.
 */
#include "model/PersistenceController.h"

#include "model/LegacyStoreMove.h"

#include <QDir>

namespace tolm {

namespace {

std::unique_ptr<PersistenceController> &sharedSlot()
{
    // A function-local static is created on first use, so every caller reaches the same slot
    // whatever the order of static initialization.
    static std::unique_ptr<PersistenceController> controller;
    return controller;
}

} // namespace

PersistenceController::PersistenceController(StoreLocation location, std::unique_ptr<ModelContext> context)
    : m_location(std::move(location)), m_context(std::move(context))
{
}

std::unique_ptr<PersistenceController> PersistenceController::open(const StoreLocation &location,
                                                                   StoreBackupSteps &backups, QString *failure)
{
    // These steps run before ModelContext::open(), so the context opens whatever file they leave
    // at storeFile().
    moveLegacyStore(location);
    backups.backupBeforeVersionChange();
    backups.applyPendingRestore();
    backups.restoreLatestIfStoreMissing();

    QString error;
    auto context = ModelContext::open(location.storeFile(), &error);
    if (!context) {
        if (failure)
            *failure = QStringLiteral("Tolm cannot open its store %1: %2")
                           .arg(QDir::toNativeSeparators(location.storeFile()), error);
        return nullptr;
    }
    return std::unique_ptr<PersistenceController>(new PersistenceController(location, std::move(context)));
}

QString PersistenceController::openShared(StoreBackupSteps &backups)
{
    return openShared(backups, StoreLocation::standard());
}

QString PersistenceController::openShared(StoreBackupSteps &backups, const StoreLocation &location)
{
    QString failure;
    auto controller = open(location, backups, &failure);
    // A failed open leaves any controller already in the slot in place; an empty returned string
    // means success.
    if (!controller)
        return failure;
    sharedSlot() = std::move(controller);
    return {};
}

PersistenceController &PersistenceController::shared()
{
    auto &controller = sharedSlot();
    if (!controller)
        qFatal("the store is used before it was opened");
    return *controller;
}

bool PersistenceController::hasShared() { return sharedSlot() != nullptr; }

void PersistenceController::setShared(std::unique_ptr<PersistenceController> controller)
{
    sharedSlot() = std::move(controller);
}

// Always the standard location's file, even when the shared controller was opened at another
// location.
QString PersistenceController::storeURL() { return StoreLocation::standard().storeFile(); }

} // namespace tolm
