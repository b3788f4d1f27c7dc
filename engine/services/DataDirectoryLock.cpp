#include "engine/services/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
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
}  // namespace

bool DataDirectoryLock::acquire(const std::string& dir, std::string& error) {
  if (gFd >= 0 && gDir == dir) return true;
  release();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = dir + "/" + kFileName;
  // Close-on-exec: a program the game starts must not keep the folder locked after it quits.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A folder we cannot write is no place two games could interleave saves in; the store says
    // itself that it cannot keep this run's progress.
    if (errno == EACCES || errno == EROFS) return true;
    error = "cannot use the data directory " + dir + " (" + std::strerror(errno) + ")";
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const std::string holder = holderOf(fd);
    ::close(fd);
    error = "another copy of the game is already running on the data directory " + dir +
            (holder.empty() ? "" : " (process " + holder + ")") +
            "; close it first, or give this copy another --data-dir";
    return false;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) == 0) (void)!pwrite(fd, pid.data(), pid.size(), 0);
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
