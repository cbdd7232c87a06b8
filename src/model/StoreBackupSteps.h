#pragma once

namespace tolm {

// The three backup steps taken while the store opens, before the store file is used. The backup
// service implements them; each absorbs its own failures and waits for whatever it runs.
class StoreBackupSteps {
public:
    virtual ~StoreBackupSteps() = default;
    // Archives the store file when the running version differs from the one recorded at the last start.
    virtual void backupBeforeVersionChange() = 0;
    // Puts the restore chosen in the settings in place of the store file.
    virtual void applyPendingRestore() = 0;
    // Restores the newest backup archive when there is no store file.
    virtual void restoreLatestIfStoreMissing() = 0;
};

// Takes no backups; stands in until a backup service is given.
class NoStoreBackupSteps final : public StoreBackupSteps {
public:
    void backupBeforeVersionChange() override {}
    void applyPendingRestore() override {}
    void restoreLatestIfStoreMissing() override {}
};

} // namespace tolm
