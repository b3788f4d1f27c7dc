#include "engine/services/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {
int gFd = -1;
std::string gDir;

// The pid the holder wrote into the file, for the message; "" when unreadable.
std::string holderOf(int fd) {
  char buf[32] = {};
  const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return "";
  std::string pid(buf, static_cast<std::size_t>(n));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid.find_first_not_of("0123456789") == std::string::npos ? pid : "";
}

// The lock file, never through a link (which could point at anyone's file) and never blocking
// (a FIFO in its place would hang the open). Write access is not needed to lock: a file left
// read-only is opened for reading, and flock works on that as well.
int openLockFile(const std::string& path, bool& writable) {
  constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  writable = true;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    const int writeErrno = errno;
    writable = false;
    fd = ::open(path.c_str(), O_RDONLY | kFlags);
    if (fd < 0 && errno == ENOENT) errno = writeErrno;  // no file, and none can be made
  }
  return fd;
}
}  // namespace

bool DataDirectoryLock::acquire(const std::string& dir, std::string& error) {
  if (gFd >= 0 && gDir == dir) return true;
  release();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = dir + "/" + kFileName;
  const std::string notOurs = "the lock file " + path + " is not a regular file; remove it and start again";
  bool writable = true;
  const int fd = openLockFile(path, writable);
  if (fd < 0) {
    if (errno == ELOOP) {
      error = "the lock file " + path + " is a symbolic link; remove it and start again";
      return false;
    }
    // A folder we can neither write nor find a lock file in is no place two games could
    // interleave saves in; the store says itself that it cannot keep this run's progress.
    if (errno == EACCES || errno == EROFS || errno == EPERM) return true;
    if (errno == EISDIR) {
      error = notOurs;
      return false;
    }
    error = "cannot use the data directory " + dir + " (" + std::strerror(errno) + ")";
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = notOurs;
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Whatever keeps us from the lock, a second copy may be writing: this one does not start.
    const int lockErrno = errno;
    const std::string holder = holderOf(fd);
    ::close(fd);
    if (lockErrno == EWOULDBLOCK) {
      error = "another copy of the game is already running on the data directory " + dir +
              (holder.empty() ? "" : " (process " + holder + ")") +
              "; close it first, or give this copy another --data-dir";
    } else {
      error = "cannot lock the data directory " + dir + " (" + std::strerror(lockErrno) +
              "), so another copy of the game may be using it; give this copy another --data-dir";
    }
    return false;
  }
  // The pid goes only into a file that is ours alone: never into a file with other names.
  if (writable && st.st_nlink == 1 && st.st_uid == geteuid()) {
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) (void)!pwrite(fd, pid.data(), pid.size(), 0);
  }
  gFd = fd;
  gDir = dir;
  return true;
}

void DataDirectoryLock::release() {
  if (gFd >= 0) ::close(gFd);
  gFd = -1;
  gDir.clear();
}

}  // namespace engine
