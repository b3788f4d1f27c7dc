/*
 * Wraps SQLite's default VFS in a thin one that forwards its calls and reports each successful
 * sync. installSyncNotifyingVfs() fills gShim and registers it as the default; from then on SQLite
 * opens files through shimOpen, which opens the real file in the same memory block and hands back
 * gMethods. Calls on that file land in the shim functions, which find the real file behind ours
 * and call its own method. The globals are shared by all open files, and gReal must be set before
 * any shim function runs.
 */
#include "apps/web/SyncNotifyingVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace web {

namespace {

// The VFS that was the default before ours. Non-null also means that ours is installed.
sqlite3_vfs* gReal = nullptr;
// SQLite keeps a pointer to this after registration, so it has to live as long as the program.
sqlite3_vfs gShim;
sqlite3_io_methods gMethods;
bool gMethodsReady = false;
std::function<void()> gOnSync;

// Our file first, the real VFS's file right behind it (szOsFile covers both).
struct ShimFile {
  // Must stay the first member: SQLite only knows a sqlite3_file*, and real() casts that pointer
  // back to a ShimFile.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<ShimFile*>(file)->real;
}

// Closes the real file only. The memory block belongs to SQLite, so nothing is freed here.
int shimClose(sqlite3_file* f) {
  return real(f)->pMethods->xClose(real(f));
}
int shimRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return real(f)->pMethods->xRead(real(f), out, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
  return real(f)->pMethods->xTruncate(real(f), size);
}
// The callback runs after the real sync and only when it succeeded, so it never reports data that
// failed to reach the file. It runs inside SQLite's own call, in the middle of a commit, so it
// should be short and not use the database. SQLite gets the real result either way.
int shimSync(sqlite3_file* f, int flags) {
  const int rc = real(f)->pMethods->xSync(real(f), flags);
  if (rc == SQLITE_OK && gOnSync) gOnSync();
  return rc;
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return real(f)->pMethods->xFileSize(real(f), size);
}
int shimLock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xLock(real(f), level);
}
int shimUnlock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xUnlock(real(f), level);
}
int shimCheckReservedLock(sqlite3_file* f, int* out) {
  return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) {
  return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int shimSectorSize(sqlite3_file* f) {
  return real(f)->pMethods->xSectorSize(real(f));
}
int shimDeviceCharacteristics(sqlite3_file* f) {
  return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int shimShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file* f) {
  real(f)->pMethods->xShmBarrier(real(f));
}
int shimShmUnmap(sqlite3_file* f, int deleteFlag) {
  return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int shimFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int shimUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// The real file's methods, each passed through; only the version's own ones are offered.
void prepareMethods(const sqlite3_io_methods& realMethods) {
  std::memset(&gMethods, 0, sizeof gMethods);
  // SQLite reads this to learn which methods exist, so it has to match the real table: a higher
  // number would promise calls that cannot be forwarded.
  gMethods.iVersion = realMethods.iVersion;
  gMethods.xClose = shimClose;
  gMethods.xRead = shimRead;
  gMethods.xWrite = shimWrite;
  gMethods.xTruncate = shimTruncate;
  gMethods.xSync = shimSync;
  gMethods.xFileSize = shimFileSize;
  gMethods.xLock = shimLock;
  gMethods.xUnlock = shimUnlock;
  gMethods.xCheckReservedLock = shimCheckReservedLock;
  gMethods.xFileControl = shimFileControl;
  gMethods.xSectorSize = shimSectorSize;
  gMethods.xDeviceCharacteristics = shimDeviceCharacteristics;
  // The version is tested before the pointers are read, as an older table need not have these
  // fields. A missing method stays null, because SQLite tests some of them to see whether shared
  // memory or mapped reads are available, and a shim in its place would call through null.
  if (realMethods.iVersion >= 2) {
    gMethods.xShmMap = realMethods.xShmMap ? shimShmMap : nullptr;
    gMethods.xShmLock = realMethods.xShmLock ? shimShmLock : nullptr;
    gMethods.xShmBarrier = realMethods.xShmBarrier ? shimShmBarrier : nullptr;
    gMethods.xShmUnmap = realMethods.xShmUnmap ? shimShmUnmap : nullptr;
  }
  if (realMethods.iVersion >= 3) {
    gMethods.xFetch = realMethods.xFetch ? shimFetch : nullptr;
    gMethods.xUnfetch = realMethods.xUnfetch ? shimUnfetch : nullptr;
  }
  gMethodsReady = true;
}

// SQLite passes a block of szOsFile bytes. The front becomes our ShimFile and the rest is given to
// the real VFS as its own file object.
int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  // The real VFS gets itself as the first argument, not the shim, since it may look up its own
  // data through that pointer.
  const int rc = gReal->xOpen(gReal, name, shim->real, flags, outFlags);
  // Every file of one VFS shares one method table; a file that did not open has none.
  if (shim->real->pMethods && !gMethodsReady) prepareMethods(*shim->real->pMethods);
  // SQLite calls xClose whenever pMethods is set, even after a failed open, so this has to mirror
  // what the real open left behind.
  file->pMethods = shim->real->pMethods ? &gMethods : nullptr;
  return rc;
}

// The rest of the file system is the real one's, called as itself.
int shimDelete(sqlite3_vfs*, const char* name, int syncDir) {
  return gReal->xDelete(gReal, name, syncDir);
}
int shimAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return gReal->xAccess(gReal, name, flags, out);
}
int shimFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return gReal->xFullPathname(gReal, name, size, out);
}
int shimRandomness(sqlite3_vfs*, int size, char* out) {
  return gReal->xRandomness(gReal, size, out);
}
int shimSleep(sqlite3_vfs*, int microseconds) {
  return gReal->xSleep(gReal, microseconds);
}
int shimCurrentTime(sqlite3_vfs*, double* out) {
  return gReal->xCurrentTime(gReal, out);
}
int shimGetLastError(sqlite3_vfs*, int size, char* out) {
  return gReal->xGetLastError ? gReal->xGetLastError(gReal, size, out) : 0;
}
// Reached only when the install found this method in the real VFS and offered version 2.
int shimCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return gReal->xCurrentTimeInt64(gReal, out);
}

}  // namespace

bool installSyncNotifyingVfs(std::function<void()> onSync) {
  // Replaced on every call, so a second install only changes the callback and leaves the
  // registered VFS alone.
  gOnSync = std::move(onSync);
  if (gReal) return true;
  if (sqlite3_initialize() != SQLITE_OK) return false;
  // A null name asks for the current default. This must come before our own registration, or the
  // shim would find itself and forward to itself forever.
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  if (!real) return false;
  std::memset(&gShim, 0, sizeof gShim);
  // Version 2 adds xCurrentTimeInt64. Without it we offer version 1 and SQLite uses xCurrentTime
  // instead.
  gShim.iVersion = real->iVersion >= 2 && real->xCurrentTimeInt64 ? 2 : 1;
  // Room for both file objects in one block: with 4-byte pointers ShimFile takes 8 bytes, so a
  // real size of 100 gives 108.
  gShim.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
  gShim.mxPathname = real->mxPathname;
  gShim.zName = "starveil-sync";
  gShim.xOpen = shimOpen;
  gShim.xDelete = shimDelete;
  gShim.xAccess = shimAccess;
  gShim.xFullPathname = shimFullPathname;
  gShim.xRandomness = shimRandomness;
  gShim.xSleep = shimSleep;
  gShim.xCurrentTime = shimCurrentTime;
  gShim.xGetLastError = shimGetLastError;
  if (gShim.iVersion >= 2) gShim.xCurrentTimeInt64 = shimCurrentTimeInt64;
  // Set before registering, as the shim functions forward through it as soon as SQLite can call
  // them.
  gReal = real;
  if (sqlite3_vfs_register(&gShim, /*makeDefault=*/1) != SQLITE_OK) {
    // Cleared so that a later call tries again instead of reporting success.
    gReal = nullptr;
    return false;
  }
  return true;
}

}  // namespace web
