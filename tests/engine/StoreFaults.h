#pragma once

// Faults of the disk under the store, for tests: SQLite's own file system with two changes that
// tests switch on. killAtSync(n): the n-th sync from now (a commit or a checkpoint reaching the
// disk) ends the process with SIGKILL before it runs, as a kill or a power cut at that moment
// would (use it in a forked child; the parent then reopens the store and checks what survived).
// failWrites(true): every write answers "disk full" from now on. Each applies to connections
// opened after the first call (close the store first: engine::UserDefault::destroyInstance()).
#include <sqlite3.h>

#include <csignal>
#include <deque>
#include <utility>

namespace storefaults {

namespace detail {

struct State {
  sqlite3_vfs vfs{};
  sqlite3_vfs* real = nullptr;
  int syncsLeft = 0;  // 0: no kill
  bool failWrites = false;
  // The real file kinds' method tables and our copy of each, whose xSync and xWrite are traps
  // (a deque: the copies stay where they are as more are added).
  std::deque<std::pair<const sqlite3_io_methods*, sqlite3_io_methods>> methods;
};

inline State& state() {
  static State s;
  return s;
}

inline const sqlite3_io_methods* realMethodsOf(const sqlite3_io_methods* ours) {
  for (const auto& [real, copy] : state().methods) {
    if (&copy == ours) return real;
  }
  return nullptr;
}

inline int trapSync(sqlite3_file* file, int flags) {
  if (state().syncsLeft > 0 && --state().syncsLeft == 0) raise(SIGKILL);
  return realMethodsOf(file->pMethods)->xSync(file, flags);
}

inline int trapWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (state().failWrites) return SQLITE_FULL;
  return realMethodsOf(file->pMethods)->xWrite(file, data, amount, offset);
}

inline const sqlite3_io_methods* trapped(const sqlite3_io_methods* real) {
  for (const auto& [r, copy] : state().methods) {
    if (r == real) return &copy;
  }
  sqlite3_io_methods& copy = state().methods.emplace_back(real, *real).second;
  copy.xSync = trapSync;
  copy.xWrite = trapWrite;
  return &copy;
}

// The real file lives in the same memory; only its method table is swapped for our copy.
inline int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int rc = state().real->xOpen(state().real, name, file, flags, outFlags);
  if (rc == SQLITE_OK && file->pMethods) file->pMethods = trapped(file->pMethods);
  return rc;
}

inline void install() {
  State& s = state();
  if (s.real) return;
  s.real = sqlite3_vfs_find(nullptr);
  s.vfs = *s.real;
  s.vfs.zName = "storefaults";
  s.vfs.pNext = nullptr;
  s.vfs.xOpen = open;
  sqlite3_vfs_register(&s.vfs, 1);
}

}  // namespace detail

inline void killAtSync(int n) {
  detail::install();
  detail::state().syncsLeft = n;
}

inline void failWrites(bool on) {
  detail::install();
  detail::state().failWrites = on;
}

}  // namespace storefaults
