/*
 * Wraps SQLite's default VFS in one that forwards its calls. install() saves the system layer in
 * g_real and registers g_vfs as the default; xOpen then gives each file a method table whose
 * functions pass the call to the system's file stored behind ours. Writes, truncations, syncs and
 * deletions go through beforeWrite() first, which shares the armed flag, limit and counter with
 * arm(), disarm() and writes(). install() has to come before any file is opened, because xOpen
 * relies on g_real.
 */
#include "CountingVfs.h"

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// The wrapped system layer; non-null also marks that install() has run.
sqlite3_vfs* g_real = nullptr;
// Has static lifetime because SQLite keeps the pointer after registration.
sqlite3_vfs g_vfs;
bool g_armed = false;
int g_killAt = 0;
int g_writes = 0;

// Called before every write: counts it and dies when it is the one to die at.
void beforeWrite() {
    // While disarmed, operations still reach the system layer but leave the counter alone.
    if (!g_armed) return;
    ++g_writes;
    // Runs before the operation is forwarded, so with g_killAt 3 two operations reach the system
    // and the third does not. SIGKILL cannot be caught, so no destructor or SQLite rollback runs
    // in the dying process.
    if (g_killAt > 0 && g_writes == g_killAt) std::raise(SIGKILL);
}

// Our file: the system layer's file follows it in the same block.
struct File {
    // Must stay the first member: SQLite only knows the sqlite3_file at the start of the block,
    // and the casts between the two types depend on that.
    sqlite3_file base;
    // Points just past this struct, which is valid only because install() adds the system layer's
    // szOsFile to the size SQLite allocates.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real();
}
const sqlite3_io_methods* methods(sqlite3_file* f) {
    return real(f)->pMethods;
}

int xClose(sqlite3_file* f) {
    return methods(f)->xClose(real(f));
}
int xRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return methods(f)->xRead(real(f), data, amount, offset);
}
int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    beforeWrite();
    return methods(f)->xWrite(real(f), data, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    beforeWrite();
    return methods(f)->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    // Data already handed over by xWrite outlives a killed process, so dying here stops between
    // write and sync but does not imitate a power cut.
    beforeWrite();
    return methods(f)->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return methods(f)->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int lock) {
    return methods(f)->xLock(real(f), lock);
}
int xUnlock(sqlite3_file* f, int lock) {
    return methods(f)->xUnlock(real(f), lock);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return methods(f)->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return methods(f)->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return methods(f)->xSectorSize(real(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return methods(f)->xDeviceCharacteristics(real(f));
}
// Shared-memory calls are forwarded uncounted, so changes to the WAL index do not move the
// counter.
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return methods(f)->xShmMap(real(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return methods(f)->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    methods(f)->xShmBarrier(real(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return methods(f)->xShmUnmap(real(f), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return methods(f)->xFetch(real(f), offset, amount, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return methods(f)->xUnfetch(real(f), offset, page);
}

// Version 3 methods for system files that have them all (the unix layer's); memory-mapped reads are
// switched off in the version 1 set for the others.
const sqlite3_io_methods kMethods3 = {3,
                                      xClose,
                                      xRead,
                                      xWrite,
                                      xTruncate,
                                      xSync,
                                      xFileSize,
                                      xLock,
                                      xUnlock,
                                      xCheckReservedLock,
                                      xFileControl,
                                      xSectorSize,
                                      xDeviceCharacteristics,
                                      xShmMap,
                                      xShmLock,
                                      xShmBarrier,
                                      xShmUnmap,
                                      xFetch,
                                      xUnfetch};
// SQLite reads the version number before using the later methods, so the null shared-memory and
// fetch entries are not called. A version 2 system file gets this table too.
const sqlite3_io_methods kMethods1 = {1,
                                      xClose,
                                      xRead,
                                      xWrite,
                                      xTruncate,
                                      xSync,
                                      xFileSize,
                                      xLock,
                                      xUnlock,
                                      xCheckReservedLock,
                                      xFileControl,
                                      xSectorSize,
                                      xDeviceCharacteristics,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose only when pMethods is set, so it starts null in case the open fails.
    file->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    // Follows the system file's pMethods, not rc: if a failed open still set them, SQLite will
    // call our xClose and the system file gets closed as well.
    if (file->real()->pMethods) file->base.pMethods = file->real()->pMethods->iVersion >= 3 ? &kMethods3 : &kMethods1;
    return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    // Counted before the result is known, so a deletion that fails counts too.
    beforeWrite();
    return g_real->xDelete(g_real, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) {
    // Like the other VFS functions, passes g_real in place of the ignored first argument, so the
    // system layer sees its own structure and not g_vfs.
    return g_real->xDlOpen(g_real, name);
}
void xDlError(sqlite3_vfs*, int size, char* out) {
    g_real->xDlError(g_real, size, out);
}
// Returns a function pointer; the trailing (void) is the parameter list of the function found.
void (*xDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return g_real->xDlSym(g_real, handle, symbol);
}
void xDlClose(sqlite3_vfs*, void* handle) {
    g_real->xDlClose(g_real, handle);
}
int xRandomness(sqlite3_vfs*, int size, char* out) {
    return g_real->xRandomness(g_real, size, out);
}
int xSleep(sqlite3_vfs*, int microseconds) {
    return g_real->xSleep(g_real, microseconds);
}
int xCurrentTime(sqlite3_vfs*, double* out) {
    return g_real->xCurrentTime(g_real, out);
}
int xGetLastError(sqlite3_vfs*, int size, char* out) {
    return g_real->xGetLastError(g_real, size, out);
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return g_real->xCurrentTimeInt64(g_real, out);
}

}  // namespace

namespace CountingVfs {

void install() {
    // A repeated call must stop here: g_vfs is the default by then, so the lookup below would
    // return it and every forwarded call would recurse into itself.
    if (g_real) return;
    g_real = sqlite3_vfs_find(nullptr);
    if (!g_real) std::abort();
    std::memset(&g_vfs, 0, sizeof g_vfs);
    // Version 2 covers xCurrentTimeInt64 but not the system-call overrides of version 3, which
    // stay null.
    g_vfs.iVersion = 2;
    // Room for both files in one block: with an 8-byte File and a 120-byte system file, SQLite
    // allocates 128 bytes.
    g_vfs.szOsFile = int(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "ulvenra-counting";
    g_vfs.xOpen = xOpen;
    g_vfs.xDelete = xDelete;
    g_vfs.xAccess = xAccess;
    g_vfs.xFullPathname = xFullPathname;
    g_vfs.xDlOpen = xDlOpen;
    g_vfs.xDlError = xDlError;
    g_vfs.xDlSym = xDlSym;
    g_vfs.xDlClose = xDlClose;
    g_vfs.xRandomness = xRandomness;
    g_vfs.xSleep = xSleep;
    g_vfs.xCurrentTime = xCurrentTime;
    g_vfs.xGetLastError = xGetLastError;
    g_vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    // The 1 makes this the default VFS, so connections that name no VFS use it.
    if (sqlite3_vfs_register(&g_vfs, 1) != SQLITE_OK) std::abort();
}

void arm(int killBeforeWrite) {
    // Each arming starts afresh: after arm(1) the very next counted operation kills, whatever was
    // counted before.
    g_writes = 0;
    g_killAt = killBeforeWrite;
    g_armed = true;
}

void disarm() {
    // Leaves the counter as it is, so writes() still gives the total until the next arm().
    g_armed = false;
}

int writes() {
    return g_writes;
}

}  // namespace CountingVfs
