/*
 * Places a pass-through layer over SQLite's default file access and registers it as the new
 * default. Each file of the layer is a LayerFile header followed directly by the system's own file
 * structure. Every file method forwards to that inner file. Writes fail with SQLITE_FULL and are
 * counted while the shared flag is set, and lock attempts answered SQLITE_BUSY are counted too.
 * The counters and flag are atomics shared by all connections in the process.
 */
#include "support/FullDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace tolm::test {

namespace {

// While true, every write through the layer is refused.
std::atomic<bool> g_full{false};
std::atomic<int> g_refused{0};
std::atomic<int> g_busy{0};
// The system's default file access, saved so the destructor can restore it.
sqlite3_vfs *g_system = nullptr;
sqlite3_vfs g_layer;

// A file of the layer: its own header, followed by the system's file.
struct LayerFile {
    sqlite3_file base;
    // this + 1 is the byte just past the header. layerOpen places the system's file there, in the
    // room szOsFile reserves.
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

sqlite3_file *real(sqlite3_file *file) { return reinterpret_cast<LayerFile *>(file)->real(); }

int refuseWhenFull()
{
    // A return of SQLITE_OK (0) lets layerWrite go on to the real write.
    if (!g_full.load())
        return SQLITE_OK;
    ++g_refused;
    return SQLITE_FULL;
}

int layerClose(sqlite3_file *f) { return real(f)->pMethods->xClose(real(f)); }
int layerRead(sqlite3_file *f, void *data, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), data, amount, offset);
}
int layerWrite(sqlite3_file *f, const void *data, int amount, sqlite3_int64 offset)
{
    if (const int rc = refuseWhenFull())
        return rc;
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int layerTruncate(sqlite3_file *f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int layerSync(sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int layerFileSize(sqlite3_file *f, sqlite3_int64 *size) { return real(f)->pMethods->xFileSize(real(f), size); }
int layerLock(sqlite3_file *f, int level)
{
    const int rc = real(f)->pMethods->xLock(real(f), level);
    // The low byte is the primary result code, so extended busy codes count as well.
    if ((rc & 0xff) == SQLITE_BUSY)
        ++g_busy;
    return rc;
}
int layerUnlock(sqlite3_file *f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int layerCheckReservedLock(sqlite3_file *f, int *out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int layerFileControl(sqlite3_file *f, int op, void *arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int layerSectorSize(sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); }
int layerDeviceCharacteristics(sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int layerShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **out)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int layerShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void layerShmBarrier(sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); }
int layerShmUnmap(sqlite3_file *f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }

// Version 2 of the file methods: shared memory for the write-ahead log, no memory-mapped reads.
const sqlite3_io_methods kLayerMethods = {
    2,
    layerClose,
    layerRead,
    layerWrite,
    layerTruncate,
    layerSync,
    layerFileSize,
    layerLock,
    layerUnlock,
    layerCheckReservedLock,
    layerFileControl,
    layerSectorSize,
    layerDeviceCharacteristics,
    layerShmMap,
    layerShmLock,
    layerShmBarrier,
    layerShmUnmap,
    nullptr,
    nullptr,
};

int layerOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *layered = reinterpret_cast<LayerFile *>(file);
    // The inner file is zeroed so that its pMethods stays null if the system's open fails before
    // setting it.
    std::memset(layered->real(), 0, size_t(g_system->szOsFile));
    const int rc = g_system->xOpen(g_system, name, layered->real(), flags, outFlags);
    // SQLite calls xClose only on a file whose pMethods is not null. The layer therefore mirrors
    // the inner file, so a failed open is never closed twice or through an empty file.
    layered->base.pMethods = layered->real()->pMethods ? &kLayerMethods : nullptr;
    return rc;
}

} // namespace

FullDisk::FullDisk()
{
    // A null name returns the current default file access.
    g_system = sqlite3_vfs_find(nullptr);
    // Copying the whole structure keeps the system's delete, access, randomness and time
    // functions; only opening is replaced.
    g_layer = *g_system;
    g_layer.iVersion = g_system->iVersion;
    // Room for the header plus the system's file, as real() expects.
    g_layer.szOsFile = int(sizeof(LayerFile)) + g_system->szOsFile;
    g_layer.zName = "tolm-full-disk";
    g_layer.pNext = nullptr;
    g_layer.xOpen = layerOpen;
    g_full = false;
    g_refused = 0;
    g_busy = 0;
    // The second argument 1 makes the layer the default for files opened from now on.
    sqlite3_vfs_register(&g_layer, 1);
}

FullDisk::~FullDisk()
{
    // Cleared first, so files still open through the layer accept writes again.
    g_full = false;
    sqlite3_vfs_unregister(&g_layer);
    // Registering the saved system access with 1 makes it the default once more.
    sqlite3_vfs_register(g_system, 1);
}

void FullDisk::setFull(bool full) { g_full = full; }

int FullDisk::refusedWrites() const { return g_refused.load(); }

int FullDisk::busyLocks() const { return g_busy.load(); }

} // namespace tolm::test
