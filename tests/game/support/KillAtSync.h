#pragma once

// A hard stop at a chosen sync of the store: SQLite's own file system with one change, that its
// N-th sync (a commit or a checkpoint reaching the disk) ends the process with SIGKILL before
// it runs, as a kill or a power cut at that moment would. Install it in a forked child, before
// the child opens the store; the parent then reopens the store and checks what survived.
#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <utility>
#include <vector>

namespace killatsync {

namespace detail {

struct State {
  sqlite3_vfs vfs{};
  sqlite3_vfs* real = nullptr;
  int syncsLeft = 0;
  // The real file kinds' method tables and our copy of each, whose xSync is the trap.
  std::vector<std::pair<const sqlite3_io_methods*, sqlite3_io_methods*>> methods;
};

inline State& state() {
  static State s;
  return s;
}

inline const sqlite3_io_methods* realMethodsOf(const sqlite3_io_methods* ours) {
  for (const auto& [real, copy] : state().methods) {
    if (copy == ours) return real;
  }
  return nullptr;
}

inline int trapSync(sqlite3_file* file, int flags) {
  if (--state().syncsLeft == 0) raise(SIGKILL);
  return realMethodsOf(file->pMethods)->xSync(file, flags);
}

inline const sqlite3_io_methods* trapped(const sqlite3_io_methods* real) {
  for (const auto& [r, copy] : state().methods) {
    if (r == real) return copy;
  }
  auto* copy = new sqlite3_io_methods(*real);
  copy->xSync = trapSync;
  state().methods.emplace_back(real, copy);
  return copy;
}

// The real file lives in the same memory; only its method table is swapped for our copy.
inline int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int rc = state().real->xOpen(state().real, name, file, flags, outFlags);
  if (rc == SQLITE_OK && file->pMethods) file->pMethods = trapped(file->pMethods);
  return rc;
}

}  // namespace detail

// From now on the process is killed at its `n`-th sync (n >= 1); the file system is SQLite's
// default for every connection opened after this.
inline void install(int n) {
  detail::State& s = detail::state();
  s.syncsLeft = n;
  if (s.real) return;
  s.real = sqlite3_vfs_find(nullptr);
  s.vfs = *s.real;
  s.vfs.zName = "killatsync";
  s.vfs.pNext = nullptr;
  s.vfs.xOpen = detail::open;
  sqlite3_vfs_register(&s.vfs, 1);
}

}  // namespace killatsync
