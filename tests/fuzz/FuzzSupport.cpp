/*
 * Gives fuzz targets a counted log, a scratch folder for each process and a one-time headless
 * engine setup. The folder is made on the first call of scratchDir, which also registers its
 * removal at exit, and the engine's resource root and store are both placed inside it. The log
 * counter and the setup flag are plain statics without locking.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/backend/null/NullBackend.h"
#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace fuzz {

namespace {

std::size_t gLogLines = 0;

void countLine(bool, const std::string& message) {
  ++gLogLines;
  if (message.size() > kMaxLogLine) {
    std::fprintf(stderr, "log line of %zu bytes (limit %zu), starting: %.200s\n", message.size(), kMaxLogLine,
                 message.c_str());
    std::abort();
  }
}

void removeScratch();

std::string makeScratch() {
  std::error_code ec;
  const std::string base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
  // The process id keeps fuzzers running side by side out of each other's files.
  std::string dir = base + "/starveil-fuzz-" + std::to_string(getpid());
  std::filesystem::create_directories(dir + "/resources", ec);
  std::atexit(removeScratch);
  return dir;
}

void removeScratch() {
  // The store keeps its files in this folder, so it is closed before they are deleted.
  engine::UserDefault::destroyInstance();
  std::error_code ec;
  std::filesystem::remove_all(scratchDir(), ec);
}

}  // namespace

void quietLog() {
  engine::setLogSink(countLine);
}

std::size_t takeLogCount() {
  const std::size_t n = gLogLines;
  gLogLines = 0;
  return n;
}

std::string asString(const uint8_t* data, std::size_t size) {
  // The pointer may be null for an empty input and must not reach the string constructor then.
  return size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data), size);
}

const std::string& scratchDir() {
  // Never destroyed: the exit handler that removes the folder runs after static destructors.
  static const std::string* dir = new std::string(makeScratch());
  return *dir;
}

std::string writeScratchFile(const std::string& name, const std::string& bytes) {
  const std::string path = scratchDir() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void headlessEngine() {
  static bool ready = false;
  // A second pass would replace the backend under code already using it.
  if (ready) return;
  ready = true;
  quietLog();
  engine::setBackend(std::make_unique<engine::NullBackend>(engine::Size(640, 960)));
  engine::FileUtils::getInstance()->setResourceRoot(scratchDir() + "/resources");
  engine::UserDefault::setDataDirectory(scratchDir() + "/data");
}

}  // namespace fuzz
