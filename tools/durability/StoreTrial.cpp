// Kill-at-any-moment trials of the player's store:
//   starveil-store-trial [--trials N] [--dir DIR] [--seed S] [--max-delay-ms MS]
// Each trial forks a writer that saves records through MyCCUserDefault, one after another,
// telling the parent each write that returned; the parent kills it with SIGKILL after a random
// delay (before its first write, in the middle of one or just after one returned), reopens the
// store and checks that every write that returned is there, that no record holds a value that
// was never written and that SQLite's integrity check says ok. Exit 0 only when every trial
// passes; one summary line either way.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Classes/shell/MyCCUserDefault.h"
#include "engine/base/Log.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr int kRecords = 5;  // writes go round these slots of one record name
constexpr const char* kName = "Trial_Record";

struct Options {
  int trials = 200;
  std::string dir;
  unsigned seed = 1;
  int maxDelayMs = 30;
};

int slotOf(long long write) {
  return static_cast<int>(write % kRecords) + 1;
}

// The writer: write number w stores the text of w in slot w % kRecords, from `first` on, and
// reports each one that returned (8 bytes) on `ack`. Runs until killed.
[[noreturn]] void writer(long long first, int ack) {
  for (long long w = first;; ++w) {
    if (!MyCCUserDefault::saveDataByKeyValue(kName, slotOf(w), std::to_string(w))) _exit(3);
    if (write(ack, &w, sizeof w) != static_cast<ssize_t>(sizeof w)) _exit(4);
  }
}

std::string integrity(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return verdict;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (arg == "--trials") {
      o.trials = std::atoi(value);
    } else if (arg == "--dir") {
      o.dir = value;
    } else if (arg == "--seed") {
      o.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    } else if (arg == "--max-delay-ms") {
      o.maxDelayMs = std::atoi(value);
    } else {
      return false;
    }
  }
  return o.trials > 0 && o.maxDelayMs >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--trials N] [--dir DIR] [--seed S] [--max-delay-ms MS]\n", argv[0]);
    return 2;
  }
  std::error_code ec;
  const bool ownDir = options.dir.empty();
  if (ownDir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "starveil-trial-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    options.dir = pattern;
  }
  std::filesystem::remove_all(options.dir + "/store", ec);
  engine::UserDefault::setDataDirectory(options.dir + "/store");
  const std::string storePath = options.dir + "/store/" + engine::UserDefault::kFileName;

  std::mt19937 random(options.seed);
  std::uniform_int_distribution<int> delayUs(0, options.maxDelayMs * 1000);
  std::map<int, long long> acked;  // slot -> the last write to it that returned
  long long next = 1;              // the first write number of the next trial
  int passed = 0, killedBeforeAnyWrite = 0;
  long long returnedWrites = 0, inFlightFound = 0;
  std::string firstFault;

  for (int trial = 1; trial <= options.trials; ++trial) {
    engine::UserDefault::destroyInstance();  // the parent holds no connection while the child writes
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      close(pipeFds[0]);
      writer(next, pipeFds[1]);
    }
    close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    long long w = 0, last = next - 1;
    int returned = 0;
    while (read(pipeFds[0], &w, sizeof w) == static_cast<ssize_t>(sizeof w)) {
      acked[slotOf(w)] = w;
      last = w;
      ++returned;
    }
    close(pipeFds[0]);
    returnedWrites += returned;
    if (returned == 0) ++killedBeforeAnyWrite;

    // Every slot holds its last write that returned, or the one write in flight when killed.
    const long long inFlight = last + 1;
    std::string fault;
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) fault = "the writer ended by itself";
    for (int slot = 1; slot <= kRecords && fault.empty(); ++slot) {
      const std::string text = MyCCUserDefault::getDataForKey(kName, slot);
      const auto it = acked.find(slot);
      const std::string expected = it == acked.end() ? std::string() : std::to_string(it->second);
      if (text == expected) continue;
      if (slotOf(inFlight) == slot && text == std::to_string(inFlight)) {
        acked[slot] = inFlight;  // it landed: later trials expect it
        ++inFlightFound;
        continue;
      }
      fault =
          "slot " + std::to_string(slot) + " holds '" + text + "', expected '" + expected + "'" +
          (text.empty() ? " (a write that returned is lost)" : " (a value never written or an older one)");
    }
    engine::UserDefault::destroyInstance();
    const std::string verdict = integrity(storePath);
    if (fault.empty() && verdict != "ok") fault = "integrity check: " + verdict;
    if (fault.empty()) {
      ++passed;
    } else if (firstFault.empty()) {
      firstFault = "trial " + std::to_string(trial) + ": " + fault;
    }
    next = inFlight + 1;
  }
  engine::UserDefault::destroyInstance();
  if (ownDir) std::filesystem::remove_all(options.dir, ec);

  std::printf(
      "store trial: %d of %d trials kept every write that returned with integrity_check ok "
      "(%lld writes returned, %d trials killed before the first returned, %lld writes in flight landed)\n",
      passed, options.trials, returnedWrites, killedBeforeAnyWrite, inFlightFound);
  if (!firstFault.empty()) std::printf("first fault: %s\n", firstFault.c_str());
  return passed == options.trials ? 0 : 1;
}
