/*
 * Plays levels by cutting a level file into small files and running one bot process per file and
 * seed, then gathers the JSON lines they print into a table by level and seed. play writes its
 * drafts to a file and hands it to playFile, which does the rest. There a pool of threads takes
 * jobs from a shared counter; each thread waits for its own process and stores the results under
 * one lock. A failure is only noted while threads run and is thrown once they have all ended.
 */
#include "tools/designer/BotRuns.h"

#include <sys/resource.h>
#include <tinyxml2.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "tools/designer/LevelXml.h"

namespace designer {

namespace {

// Files small enough to keep every process busy to the end (a level takes about a tenth of a
// second), large enough that starting a process (about 80 ms: loading the pictures) stays a
// small part of a run. Every seed of a file is a run of its own.
std::size_t levelsPerFile(std::size_t levels, std::size_t seeds, int jobs) {
  // About three runs per process. With 100 levels, 3 seeds and 8 jobs, 300 / 24 gives 12 levels
  // per file, so 9 files and 27 runs.
  const std::size_t runsWanted = static_cast<std::size_t>(jobs) * 3;
  return std::clamp<std::size_t>(levels * std::max<std::size_t>(1, seeds) / runsWanted, 4, 30);
}

// Counts only children that have ended and been waited for, which pclose does. The figure grows
// over the whole program, so playFile takes the difference of two readings.
double childCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One bot process to run; levels holds the numbers in its file, and their count is the number of
// lines it must print.
struct Job {
  std::string file;
  int seed = 0;
  std::vector<int> levels;
};

// Nothing is special to the shell inside single quotes except the quote itself, which closes the
// string, is added escaped and opens it again: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

// At least one job, since 0 would start no thread and make levelsPerFile divide by zero.
BotRuns::BotRuns(std::string headless, std::string workDir, int jobs)
    : headless_(std::move(headless)), workDir_(std::move(workDir)), jobs_(std::max(1, jobs)) {}

std::map<int, std::vector<Play>> BotRuns::play(const std::vector<LevelDraft>& levels, const std::string& bot,
                                               const std::vector<int>& seeds, const std::string& what) {
  // playFile raises batch_ again, so batch1.xml is split into batch2_0.xml and so on, and no part
  // overwrites its source.
  const std::string file = workDir_ + "/batch" + std::to_string(++batch_) + ".xml";
  // The unnamed stream closes at the end of this statement, so the file is complete before
  // playFile loads it.
  std::ofstream(file) << levelsXml(levels);
  return playFile(file, bot, seeds, what);
}

std::map<int, std::vector<Play>> BotRuns::playFile(const std::string& levelFile, const std::string& bot,
                                                   const std::vector<int>& seeds, const std::string& what) {
  // Split the file into small ones, each group kept around its levels.
  tinyxml2::XMLDocument doc;
  if (doc.LoadFile(levelFile.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
    throw std::runtime_error(levelFile + ": not a level file");
  std::vector<Job> jobs;
  std::vector<int> all;
  ++batch_;
  // Saves the part and queues it once per seed. The name uses the job count, so with two seeds the
  // parts end in _0, _2, _4. Clear deletes the part's nodes, so a caller that goes on filling it
  // must drop its partGroup pointer.
  auto flush = [&](tinyxml2::XMLDocument& part, std::vector<int>& nums) {
    if (nums.empty()) return;
    const std::string file =
        workDir_ + "/batch" + std::to_string(batch_) + "_" + std::to_string(jobs.size()) + ".xml";
    part.SaveFile(file.c_str());
    for (int seed : seeds) jobs.push_back(Job{file, seed, nums});
    part.Clear();
    nums.clear();
  };
  std::size_t total = 0;
  for (auto* group = doc.RootElement()->FirstChildElement(); group; group = group->NextSiblingElement()) {
    for (auto* level = group->FirstChildElement(); level; level = level->NextSiblingElement()) ++total;
  }
  const std::size_t perFile = levelsPerFile(total, seeds.size(), jobs_);
  tinyxml2::XMLDocument part;
  std::vector<int> nums;
  for (auto* group = doc.RootElement()->FirstChildElement(); group; group = group->NextSiblingElement()) {
    tinyxml2::XMLElement* partGroup = nullptr;
    for (auto* level = group->FirstChildElement(); level; level = level->NextSiblingElement()) {
      if (!part.RootElement()) {
        part.InsertEndChild(part.NewElement("levels"));
        partGroup = nullptr;
      }
      // The group is made when its first level arrives, so a group cut by a file boundary is
      // opened again in the next file under the same levelName.
      if (!partGroup) {
        partGroup = part.NewElement("group");
        partGroup->SetAttribute("levelName", group->Attribute("levelName"));
        part.RootElement()->InsertEndChild(partGroup);
      }
      // A tinyxml2 node belongs to the document that made it, so the level is copied into part,
      // not moved.
      partGroup->InsertEndChild(level->DeepClone(&part));
      const auto* num = level->FirstChildElement("levelNum");
      nums.push_back(num && num->GetText() ? std::atoi(num->GetText()) : 0);
      all.push_back(nums.back());
      if (nums.size() == perFile) {
        flush(part, nums);
        partGroup = nullptr;
      }
    }
  }
  flush(part, nums);

  std::map<int, std::vector<Play>> out;
  // Every level gets its full row of slots before any thread starts; a result then goes to the
  // slot of its seed, whichever process ends first.
  for (int num : all) out[num].resize(seeds.size());
  std::map<int, std::size_t> seedSlot;
  for (std::size_t i = 0; i < seeds.size(); ++i) seedSlot[seeds[i]] = i;

  const auto started = std::chrono::steady_clock::now();
  const double cpuBefore = childCpuSeconds();
  std::mutex lock;
  std::atomic<std::size_t> next{0}, done{0};
  std::string failure;
  auto worker = [&]() {
    // The atomic step gives each job to exactly one thread; a thread ends when its index passes
    // the last job.
    for (std::size_t j = next++; j < jobs.size(); j = next++) {
      const Job& job = jobs[j];
      const std::string command = shellQuoted(headless_) + " --levels " + shellQuoted(job.file) + " --bot " +
                                  bot + " --all-levels --seed " + std::to_string(job.seed) + extraArgs_ +
                                  " 2>/dev/null";
      FILE* pipe = popen(command.c_str(), "r");
      std::string text;
      // If the process could not be started, text stays empty and the line count below reports it.
      if (pipe) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
      }
      // Held to the end of the pass, so it covers the results, failure and the progress line; only
      // the processes themselves run side by side.
      std::lock_guard<std::mutex> guard(lock);
      std::size_t pos = 0, lines = 0;
      while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        if (line.empty()) continue;
        // Parsing with exceptions off yields a discarded value for bad text; an exception leaving
        // a thread would end the program.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.contains("level") || json.contains("error")) {
          failure = "bad bot line: " + line;
          continue;
        }
        Play p;
        p.result = json.value("result", 0);
        p.score = json.value("score", 0);
        p.moves = json.value("moves", 0);
        p.iceLeft = json.value("iceLeft", 0);
        p.goodsLeft = json.value("goodsLeft", 0);
        p.seconds = json.value("seconds", 0.0);
        out[json["level"].get<int>()][seedSlot[job.seed]] = p;
        ++lines;
      }
      // Rejected lines were not counted, so they show up here too. failure keeps only the latest
      // message.
      if (lines != job.levels.size())
        failure = "a bot process gave " + std::to_string(lines) + " of " + std::to_string(job.levels.size()) +
                  " lines: " + command;
      ++done;
      std::cerr << "\r" << what << ": " << done << "/" << jobs.size() << " runs" << std::flush;
    }
  };
  std::vector<std::thread> threads;
  for (int k = 0; k < jobs_; ++k) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  // Where the time goes: each stage's plays, wall time and the processes' CPU time.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, " (%zu plays, %.0f s wall, %.0f s CPU)\n", all.size() * seeds.size(), wall,
               childCpuSeconds() - cpuBefore);
  // Thrown only after the joins, because destroying a running std::thread ends the program. One
  // failure discards the results of the whole batch.
  if (!failure.empty()) throw std::runtime_error(failure);
  return out;
}

}  // namespace designer
