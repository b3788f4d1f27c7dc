// The level designer: writes the game's level file from the plan, tunes it with the headless
// bot, and writes the report; or verifies a level file with the bot.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "tools/designer/BotRuns.h"
#include "tools/designer/Generator.h"
#include "tools/designer/LevelXml.h"
#include "tools/designer/Plan.h"
#include "tools/designer/Report.h"
#include "tools/designer/Tuner.h"
#include "tools/designer/Verification.h"

namespace {

// The defaults and limits in this text are typed by hand: they repeat the starting values in main
// and constants of Tuner and Verification, so a change there has to be made here too.
const char* const kUsage =
    "usage: starveil-designer [options]\n"
    "  --plan FILE        the plan (tools/designer/plan.txt)\n"
    "  --out FILE         the level file to write (resources/level/levels.xml)\n"
    "  --docs DIR         where levels.md and levels.png go (docs)\n"
    "  --headless PATH    the headless driver (build/bench/apps/starveil-headless)\n"
    "  --jobs N           bot processes at once (every core)\n"
    "  --seed N           the designer's own seed (1): the same plan and seed give the same file\n"
    "  --tune-seeds N     tune on seeds 1..N (40), levels planned below 90 % on 2.5 N (100)\n"
    "  --fresh N          verify on N fresh seeds drawn now (20 after tuning, 10 with --verify)\n"
    "  --seeds A,B,...    verify on these seeds instead (a run's printed seeds reproduce it)\n"
    "  --no-tune          write the untuned levels only (no bot, no report)\n"
    "  --verify FILE      play every level of FILE with the planner on fresh seeds and fail on a\n"
    "                     level won on fewer than 30 % of them, or on a total more than 5 % off\n"
    "                     what the plan promises\n";

// A file that cannot be opened gives an empty string, which readPlanFile reports as "cannot read".
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string makeWorkDir() {
  // mkdtemp writes the final name over the X's, so this must be a writable array; the name is
  // copied into the returned string before the array goes.
  char pattern[] = "/tmp/starveil-designer-XXXXXX";
  const char* dir = mkdtemp(pattern);
  return dir ? dir : "/tmp";
}

// Placeholder targets of an untuned level, so the file is valid before tuning.
void untunedTargets(std::vector<designer::LevelDraft>& levels) {
  for (auto& l : levels) {
    if (l.mode == "classic times") {
      // A limit of 60 gives a target of 9000 here; in the chains branch a limit of 20 gives 6000.
      l.scoreTarget = l.limitTimes * 150;
    } else if (l.mode == "classic chains") {
      l.scoreTarget = l.limitChains * 300;
    } else {
      // Neither kind of score level: the goal is goods, and the score only decides the stars.
      l.scoreTarget = 1000;
    }
  }
}

// Plays the level file as it stands on disk, but takes the promised rates from the plan. The two
// are matched by level number, so the plan has to be the one the file was made from.
designer::Verification verify(designer::BotRuns& runs, const std::string& file, const std::vector<int>& seeds,
                              const designer::Plan& plan) {
  // Said first, so a run stopped half way can be played again.
  std::cout << "verify: " << seeds.size() << " seeds " << designer::seedList(seeds) << std::endl;
  designer::Verification v;
  v.seeds = seeds;
  v.plays = runs.playFile(file, "planner", seeds, "verify");
  v.planned = designer::plannedRates(plan);
  return v;
}

bool readPlanFile(const std::string& path, designer::Plan& plan) {
  std::string error;
  const std::string text = readFile(path);
  if (!text.empty() && designer::readPlan(text, plan, error)) return true;
  std::cerr << "starveil-designer: " << path << ": " << (text.empty() ? "cannot read" : error) << "\n";
  return false;
}

}  // namespace

// Reads the options, then takes one of three ways: verify an existing file, write untuned levels,
// or tune, write, verify and report. The exit status is 0 for success, 2 for a bad command line,
// and 1 for a failed run or a verification that does not pass.
int main(int argc, char** argv) {
  std::string planPath = "tools/designer/plan.txt", out = "resources/level/levels.xml", docs = "docs";
  std::string headless = "build/bench/apps/starveil-headless", verifyFile, seedText;
  // hardware_concurrency may return 0 when the count is unknown; one job is then used.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // A fresh of 0 means the option was not given: --fresh itself is clamped to at least 1.
  int tuneSeeds = designer::Tuner::kTuningSeeds, fresh = 0;
  uint64_t seed = 1;
  bool tune = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches none of the branches below and ends as
    // an unknown option.
    const bool hasValue = i + 1 < argc;
    if (arg == "--no-tune") {
      tune = false;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (hasValue && arg == "--plan") {
      planPath = argv[++i];
    } else if (hasValue && arg == "--out") {
      out = argv[++i];
    } else if (hasValue && arg == "--docs") {
      docs = argv[++i];
    } else if (hasValue && arg == "--headless") {
      headless = argv[++i];
    } else if (hasValue && arg == "--verify") {
      verifyFile = argv[++i];
    } else if (hasValue && arg == "--jobs") {
      // atoi gives 0 for text that is no number, which becomes one job here; the two clamped
      // counts below turn it into 1 likewise.
      jobs = std::max(1, std::atoi(argv[++i]));
    } else if (hasValue && arg == "--seed") {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (hasValue && arg == "--tune-seeds") {
      tuneSeeds = std::clamp(std::atoi(argv[++i]), 1, 1000);
    } else if (hasValue && arg == "--fresh") {
      fresh = std::clamp(std::atoi(argv[++i]), 1, 1000);
    } else if (hasValue && arg == "--seeds") {
      seedText = argv[++i];
    } else {
      std::cerr << "starveil-designer: unknown option " << arg << "\n" << kUsage;
      return 2;
    }
  }
  std::vector<int> freshSeeds;
  // Seeds given by hand win over --fresh, whichever comes first on the command line.
  if (!seedText.empty()) {
    std::string error;
    if (!designer::parseSeeds(seedText, freshSeeds, error)) {
      std::cerr << "starveil-designer: " << error << "\n";
      return 2;
    }
  } else {
    freshSeeds = designer::freshSeeds(fresh > 0 ? fresh : verifyFile.empty() ? 20 : 10);
  }
  for (int s : freshSeeds) {
    // Drawn seeds start at 1000000, so only --seeds can get here. It is a warning: the run goes
    // on, and one such seed is enough to say it.
    if (s <= designer::Tuner::kWideTuningSeeds) {
      std::cerr << "starveil-designer: seed " << s << " is a tuning seed: the levels were tuned on it\n";
      break;
    }
  }
  try {
    designer::Plan plan;
    // Read before the ways part, because verifying needs the planned rates as much as generating
    // needs the levels.
    if (!readPlanFile(planPath, plan)) return 1;
    // Tested before --no-tune, so with both options given the file is verified and no level file
    // is written.
    if (!verifyFile.empty()) {
      designer::BotRuns runs(headless, makeWorkDir(), jobs);
      // Only the outcome counts: a level is left the moment its goal is met.
      runs.setExtraArgs(" --until-won");
      const designer::Verification v = verify(runs, verifyFile, freshSeeds, plan);
      std::cout << v.summary();
      return v.passes() ? 0 : 1;
    }
    std::vector<designer::LevelDraft> levels = designer::generateLevels(plan, seed);
    if (!tune) {
      untunedTargets(levels);
      std::ofstream(out) << designer::levelsXml(levels);
      std::cerr << out << ": " << levels.size() << " untuned levels\n";
      return 0;
    }
    designer::BotRuns runs(headless, makeWorkDir(), jobs);
    // Probes of score levels still show their full score: their target is set out of reach, so the
    // goal is not met early. A goods level's probe stops at the move that won it, which is the
    // count the tuner sorts.
    runs.setExtraArgs(" --until-won");
    // Multiplied before dividing, as 100 / 40 in whole numbers would be 2: 40 seeds give 100, and
    // 10 give 25.
    const int wideSeeds = tuneSeeds * designer::Tuner::kWideTuningSeeds / designer::Tuner::kTuningSeeds;
    // The tuner keeps a reference to runs, so runs has to outlive it.
    designer::Tuner tuner(runs, designer::Tuner::tuningSeeds(tuneSeeds),
                          designer::Tuner::tuningSeeds(wideSeeds));
    // Changes the levels in place, so the file can be written only after this; what it returns are
    // the plays the report shows beside the fresh ones.
    const auto tuning = tuner.tune(levels);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before verify has the bot play it by its path.
    std::ofstream(out) << designer::levelsXml(levels);
    std::cerr << out << ": " << levels.size() << " levels written; verifying on " << freshSeeds.size()
              << " fresh seeds\n";
    const designer::Verification v = verify(runs, out, freshSeeds, plan);
    // The same seeds as the planner's, so the two bots can be compared level by level. The greedy
    // plays go into the report and have no part in the exit status.
    const auto greedy = runs.playFile(out, "greedy", freshSeeds, "greedy");
    // ReportData holds references to the first four, so they have to be named locals that live
    // until the plot is written.
    const designer::ReportData data{
        levels, tuning, v, greedy, static_cast<std::size_t>(tuneSeeds), static_cast<std::size_t>(wideSeeds)};
    std::ofstream(docs + "/levels.md") << designer::levelsReport(data, "levels.png");
    if (!designer::writeCurvePlot(docs + "/levels.png", data)) {
      std::cerr << "starveil-designer: cannot write " << docs << "/levels.png\n";
      return 1;
    }
    std::cout << v.summary();
    // The level file and the report are already written by now and stay there when the
    // verification does not pass.
    return v.passes() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "starveil-designer: " << e.what() << "\n";
    return 1;
  }
}
