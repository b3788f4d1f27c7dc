#pragma once

// The built programs run as a player runs them: a separate process on a data folder of its own,
// a script on its standard input (the headless driver) or the window on SDL's offscreen driver,
// its exit status and both outputs kept.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/HostTempDir.h"

extern char** environ;

namespace programtest {

using Json = nlohmann::json;

struct Finished {
  int exitCode = -1;  // -1: did not start or did not exit by itself
  std::string out;
  std::string err;
  // Standard output's lines, each parsed (the headless driver answers one JSON line a command).
  std::vector<Json> lines() const {
    std::vector<Json> parsed;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) parsed.push_back(Json::parse(line, nullptr, false));
    return parsed;
  }
};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A started program whose standard input stays open for more commands; its outputs go to files
// in `scratch`.
class Running {
 public:
  Running(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
          const std::filesystem::path& scratch, const std::string& name)
      : outPath_(scratch / (name + ".out")), errPath_(scratch / (name + ".err")) {
    // A program that ends before reading its script (a refused second copy) must not take the
    // test down with a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // `extraEnv` wins over the test's own environment (a name twice would leave the first).
    std::vector<std::string> env(extraEnv);
    const auto named = [&](const std::string& entry) {
      const std::string name = entry.substr(0, entry.find('=') + 1);
      return std::any_of(extraEnv.begin(), extraEnv.end(),
                         [&](const std::string& extra) { return extra.rfind(name, 0) == 0; });
    };
    for (char** e = environ; *e; ++e)
      if (!named(*e)) env.emplace_back(*e);
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    input_ = fds[1];
  }
  ~Running() { finish(); }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

  bool started() const { return pid_ > 0; }
  void send(const std::string& text) {
    if (input_ >= 0) (void)!write(input_, text.data(), text.size());
  }
  // Standard output so far.
  std::string out() const { return readFile(outPath_); }
  // Waits (at most `limit`) until standard output holds `lines` lines.
  bool waitForLines(std::size_t lines, std::chrono::seconds limit = std::chrono::seconds(120)) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      const std::string text = out();
      if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Closes its standard input and waits for it to end.
  Finished finish() {
    Finished f;
    if (input_ >= 0) close(input_);
    input_ = -1;
    if (pid_ > 0) {
      int status = 0;
      if (waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) f.exitCode = WEXITSTATUS(status);
      pid_ = -1;
      result_ = f;
      result_.out = readFile(outPath_);
      result_.err = readFile(errPath_);
    }
    return result_;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  std::filesystem::path outPath_, errPath_;
  Finished result_;
};

// Runs a program to its end with `input` on its standard input.
inline Finished run(const std::vector<std::string>& argv, const std::string& input,
                    const std::vector<std::string>& extraEnv = {}) {
  hosttest::TempDir scratch;
  Running program(argv, extraEnv, scratch.path(), "run");
  program.send(input);
  return program.finish();
}

// The headless driver on `dataDir` with a script; the other options after it.
inline Finished headless(const std::string& dataDir, const std::string& script,
                         std::vector<std::string> options = {}) {
  std::vector<std::string> argv = {STARVEIL_HEADLESS_PROGRAM, "--data-dir", dataDir};
  argv.insert(argv.end(), options.begin(), options.end());
  return run(argv, script);
}

// The window on SDL's offscreen driver, ended once its first frame is drawn.
inline Finished window(const std::string& dataDir, std::vector<std::string> options = {}) {
  std::vector<std::string> argv = {STARVEIL_WINDOW_PROGRAM, "--data-dir", dataDir};
  argv.insert(argv.end(), options.begin(), options.end());
  const char* lsan = std::getenv("LSAN_OPTIONS");
  return run(argv, "",
             {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy",
              "STARVEIL_LAUNCH_TIMING=1",
              "LSAN_OPTIONS=" + std::string(lsan ? lsan + std::string(":") : "") +
                  "suppressions=" STARVEIL_TEST_DATA_DIR "/lsan_window.supp"});
}

// The last answer that dumped the state ("eggs" is in every dump).
inline Json lastDump(const std::vector<Json>& lines) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (it->is_object() && it->contains("eggs")) return *it;
  }
  return Json();
}

}  // namespace programtest
