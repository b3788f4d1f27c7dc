// The level designer: writes the game's level file from the plan, tunes it with the headless
// bot, and writes the report; or verifies a level file with the bot.
#include <unistd.h>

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

namespace {

// Parses the options, then takes one of three paths. With --verify, the bot plays an existing file
// and the plan is not read. Otherwise the plan is read and levels are generated from it and the
// seed; --no-tune gives them placeholder targets and stops once the file is written. The full path
// lets the tuner change the levels in place, so the level file is written after tuning, and the
// planner's final plays feed both the report and the exit status. The status is 0 on success, 1
// when a step fails or a level wins too rarely, and 2 for a bad command line.
const char* const kUsage =
    "usage: starveil-designer [options]\n"
    "  --plan FILE       the plan (tools/designer/plan.txt)\n"
    "  --out FILE        the level file to write (resources/level/levels.xml)\n"
    "  --docs DIR        where levels.md and levels.png go (docs)\n"
    "  --headless PATH   the headless driver (build/bench/apps/starveil-headless)\n"
    "  --jobs N          bot processes at once (every core)\n"
    "  --seed N          the designer's own seed (1): the same plan and seed give the same file\n"
    "  --no-tune         write the untuned levels only (no bot, no report)\n"
    "  --verify FILE     play every level of FILE with the planner on seeds 1-5 and fail on\n"
    "                    any level it wins fewer than 3 times\n";

// A file that cannot be opened gives an empty string, so main reports a missing plan and an empty
// one alike as "cannot read".
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// mkdtemp replaces the X's in place, so the pattern must be a writable array. The result points
// into that local array and is copied into the returned string before the array goes away. If no
// directory can be made, /tmp itself is used.
std::string makeWorkDir() {
  char pattern[] = "/tmp/starveil-designer-XXXXXX";
  const char* dir = mkdtemp(pattern);
  return dir ? dir : "/tmp";
}

// Placeholder targets of an untuned level, so the file is valid before tuning.
void untunedTargets(std::vector<designer::LevelDraft>& levels) {
  for (auto& l : levels) {
    // The target grows with the limit: 20 times give 3000, and 10 chains also give 3000. Every
    // other mode gets a flat 1000.
    if (l.mode == "classic times") {
      l.scoreTarget = l.limitTimes * 150;
    } else if (l.mode == "classic chains") {
      l.scoreTarget = l.limitChains * 300;
    } else {
      l.scoreTarget = 1000;
    }
  }
}

int verify(designer::BotRuns& runs, const std::string& file) {
  // Only the outcome counts: a level is left the moment its goal is met.
  runs.setExtraArgs(" --until-won");
  const auto plays = runs.playFile(file, "planner", designer::Tuner::seeds(), "verify");
  int bad = 0;
  for (const auto& [level, p] : plays) {
    const int won = designer::Tuner::wins(p);
    if (won < designer::Tuner::kMinWins) {
      std::cout << "level " << level << ": won " << won << " of " << p.size() << "\n";
      ++bad;
    }
  }
  std::cout << plays.size() << " levels verified, " << bad << " below 3 of 5\n";
  // An empty result fails too, so a file that yielded no plays does not pass as verified.
  return bad == 0 && !plays.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string planPath = "tools/designer/plan.txt", out = "resources/level/levels.xml", docs = "docs";
  std::string headless = "build/bench/apps/starveil-headless", verifyFile;
  // hardware_concurrency may return 0 when the count is unknown; the maximum keeps at least one
  // job.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  uint64_t seed = 1;
  bool tune = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches none of the value branches and ends as
    // an unknown option, with status 2.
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
      // atoi gives 0 for text that is not a number, which becomes one job, as do negative values.
      jobs = std::max(1, std::atoi(argv[++i]));
    } else if (hasValue && arg == "--seed") {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      std::cerr << "starveil-designer: unknown option " << arg << "\n" << kUsage;
      return 2;
    }
  }
  try {
    // Checked first, so --verify wins over --no-tune and the plan and output options have no
    // effect.
    if (!verifyFile.empty()) {
      designer::BotRuns runs(headless, makeWorkDir(), jobs);
      return verify(runs, verifyFile);
    }
    designer::Plan plan;
    std::string error;
    const std::string text = readFile(planPath);
    // The empty check comes first, so readPlan never sees empty text and its error is printed only
    // when it ran.
    if (text.empty() || !designer::readPlan(text, plan, error)) {
      std::cerr << "starveil-designer: " << planPath << ": " << (text.empty() ? "cannot read" : error)
                << "\n";
      return 1;
    }
    std::vector<designer::LevelDraft> levels = designer::generateLevels(plan, seed);
    if (!tune) {
      untunedTargets(levels);
      // The temporary stream closes at the end of the statement, so the file is flushed before the
      // message below.
      std::ofstream(out) << designer::levelsXml(levels);
      std::cerr << out << ": " << levels.size() << " untuned levels\n";
      return 0;
    }
    designer::BotRuns runs(headless, makeWorkDir(), jobs);
    designer::Tuner tuner(runs);
    const auto planner = tuner.tune(levels);
    std::ofstream(out) << designer::levelsXml(levels);
    // The greedy bot plays the tuned levels on the same seeds for comparison in the report and
    // plot; its wins do not affect the exit status.
    const auto greedy = runs.play(levels, "greedy", designer::Tuner::seeds(), "greedy");
    std::ofstream(docs + "/levels.md") << designer::levelsReport(levels, planner, greedy, "levels.png");
    if (!designer::writeCurvePlot(docs + "/levels.png", levels, planner, greedy)) {
      std::cerr << "starveil-designer: cannot write " << docs << "/levels.png\n";
      return 1;
    }
    int below = 0;
    // Each comparison adds 0 or 1: a level won on 2 seeds counts, one won on 3 does not.
    for (const auto& [level, p] : planner) below += designer::Tuner::wins(p) < designer::Tuner::kMinWins;
    std::cerr << out << ": " << levels.size() << " levels, " << below << " below 3 of 5\n";
    // By now the level file and report are written, so status 1 here still leaves them on disk to
    // inspect.
    return below == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "starveil-designer: " << e.what() << "\n";
    return 1;
  }
}
