#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/designer/LevelDraft.h"

namespace designer {

// One level played once by a bot: what its JSON line said.
struct Play {
  int result = 0;  // 0 unfinished, 1 failed, 2 won
  int score = 0;
  int moves = 0;
  int iceLeft = 0;
  int goodsLeft = 0;
  double seconds = 0;
};

// Plays levels with the headless driver's bot in parallel processes: the levels are split into
// small level files, each played by one process per seed. The results do not depend on the
// order the processes finish in.
class BotRuns {
 public:
  BotRuns(std::string headless, std::string workDir, int jobs);

  // Level number -> one play per seed, in the order of `seeds`. Throws std::runtime_error when a
  // process fails or a line is missing.
  std::map<int, std::vector<Play>> play(const std::vector<LevelDraft>& levels, const std::string& bot,
                                        const std::vector<int>& seeds, const std::string& what);
  // Options added to every bot process (for example "--until-won").
  void setExtraArgs(std::string args) { extraArgs_ = std::move(args); }

  // The same for every level of a level file.
  std::map<int, std::vector<Play>> playFile(const std::string& levelFile, const std::string& bot,
                                            const std::vector<int>& seeds, const std::string& what);

 private:
  std::string headless_;
  std::string workDir_;
  int jobs_;
  int batch_ = 0;
  std::string extraArgs_;
};

}  // namespace designer
