#pragma once

#include <string>

namespace engine {

// One game per data directory: an advisory lock on a file in the folder, held for the life of
// the process. The kernel lets go when the process ends, however it ends (SIGKILL included), so
// a crashed game never blocks the next one. The lock file is never followed through a link, and
// a lock file we may not write (left read-only) still locks: flock needs no write access.
class DataDirectoryLock {
 public:
  static constexpr const char* kFileName = "starveil.lock";

  // Takes the lock on `dir` (made if missing). False with `error` set, naming the folder and the
  // process that holds it, when another process has it or the lock cannot be taken, and when the
  // lock file is a link or not a regular file. Taking it again in the same process
  // for the same folder succeeds; for another folder the old lock is let go first.
  static bool acquire(const std::string& dir, std::string& error);
  // Lets go (tests).
  static void release();
};

}  // namespace engine
