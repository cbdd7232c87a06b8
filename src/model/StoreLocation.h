#pragma once

#include <QString>

namespace tolm {

// Where the store file lives: "MORVANETolm/morvanetolm.store" in the user's application-support
// folder (the generic data folder here, ~/.local/share), with its "-wal" and "-shm" companions.
class StoreLocation {
public:
    // The application-support folder of this platform.
    static StoreLocation standard();
    explicit StoreLocation(QString applicationSupportFolder);

    QString applicationSupportFolder() const { return m_base; }
    QString storeFolder() const;
    // The store file; makes sure its folder exists (a failure is left to the opening to report).
    QString storeFile() const;
    // Former store files, moved into place once.
    QString formerStoreFile() const;  // "strell.store" beside the store
    QString defaultStoreFile() const; // "default.store" in the application-support folder

private:
    QString m_base;
};

// The suffixes of a store file's companions, after the file itself ("").
inline constexpr const char *kStoreFileSuffixes[] = {"", "-wal", "-shm"};

} // namespace tolm
