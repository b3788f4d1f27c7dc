/*
 * Turns the driver's command line into a HeadlessOptions and holds the --help text. One pass over
 * the arguments picks out the driver's own options and collects the rest, in order, for the shared
 * game option parser. Combinations are checked after the pass, so the order in which options are
 * typed does not matter; those that depend on the shared options wait until that parser has run.
 * The first problem found stops the work with a message in the caller's error string.
 */
#include "apps/headless/HeadlessOptions.h"

#include "apps/common/ResourceRoot.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace headless {

namespace {

// This text is separate from the parsing: the accepted ranges are set in botValue, and a new
// option needs a line here as well as a branch in the parser.
const char* const kOwnOptions =
    "  --script FILE    read commands from FILE instead of standard input\n"
    "  --levels PATH    play the levels of another level file\n"
    "  --bot greedy|planner\n"
    "                   play by itself instead of reading a script: one JSON line per level\n"
    "                   (level, the level's mode, bot, result 0 unfinished / 1 failed / 2 won, score, "
    "stars,\n"
    "                   moves, seconds of game time, frames, wallMs, misses, overdue, path)\n"
    "                   (greedy takes the largest group; planner weighs points, frozen balls,\n"
    "                   goods let down and reward balls by the level's goal, one move ahead)\n"
    "  --all-levels     with --bot: every level of the level file (else --level N)\n"
    "  --props          with --bot: also use the props the store says are owned, through\n"
    "                   the prop buttons: More Chains on the last move (or 5 s), Magic Finger\n"
    "                   or Magic Brush when its chain beats the best group by 3, Fire Dragon\n"
    "                   when the best group is under 3 and the blast crushes more; the line\n"
    "                   adds propsUsed\n"
    "  --until-won      with --bot: a level ends won as soon as its goal is met (no bonus\n"
    "                   phase; its score is the score then): verifying levels, not playing them\n"
    "  --repeat N       with --bot: play the levels N times (a soak)\n"
    "  --max-seconds S  with --bot: stop a level unfinished after S seconds of game time (900)\n"
    "  --max-moves M    with --bot: stop a level unfinished after M moves (0: no cap)\n"
    "                   (level n of pass r is seeded with seed + n + 1000 r, seed 1 without\n"
    "                   --seed: the same options give the same lines but for wallMs)\n"
    "  --record-dir DIR with --bot: write each level's play to DIR/level-N.replay\n"
    "                   (level-N-pass-P.replay with --repeat), to watch with starveil --replay\n"
    "  --replay FILE    play the replay and print its result line as the bot does (level,\n"
    "                   mode, bot \"replay\", result, score, stars, moves, seconds, frames) with\n"
    "                   matches: whether it ended as recorded; exit 1 when it did not\n";

// Written by hand, not built from the command tables: a key or pad button added to those tables
// must be added here too.
const char* const kCommands =
    "Commands (one a line; blank lines and lines starting with # are skipped). Each gets one\n"
    "JSON line: {\"ok\":true,...} or {\"ok\":false,\"error\":\"...\",\"line\":N}. Every frame is\n"
    "exactly 1/60 s; touches and keys take one frame each. Design points: 640 x 960 screen,\n"
    "origin bottom-left, y up. Field points: the 640 x 800 play field, origin bottom-left.\n"
    "  launch                  open the title screen as the window does (daily award, music)\n"
    "  date [YYYYMMDD]         the local date the game sees from now on (the daily award's\n"
    "                          day); without a date: the date it sees now  -> date\n"
    "  level N                 store N as the current level and open the game scene on it\n"
    "                          (the first-play tutorial is marked seen first, unless guide on)\n"
    "  guide on|off            on: the next levels open the first-play tutorial (off: default)\n"
    "  prop N                  press prop button N as the prop bar does (1 fire dragon,\n"
    "                          2 magic finger, 3 magic brush, 4 more chains; 0 disarms)\n"
    "  frames K                run K frames                      -> frames, frame (total)\n"
    "  seconds S               run round(S * 60) frames\n"
    "  settle [MAX_S]          run until the field is settled and not busy (default 10 s)\n"
    "                          -> settled, frames; an error when no field is running\n"
    "  touch down|move|up X Y  one finger event at a design point\n"
    "  tap X Y                 touch down then up at a design point (two frames)\n"
    "  field-touch down|move|up X Y, field-tap X Y   the same at a field point\n"
    "  key back                the back key (Escape); key NAME: up, down, left, right, tab,\n"
    "                          backtab, enter, space, 1-4 (the props), pageup, pagedown, home, end\n"
    "                          -> quit: true when the game ended; focus, cursor\n"
    "  pad BUTTON              a gamepad button: a, b (back), x, y, start, up, down, left,\n"
    "                          right, lb, rb, lt, rt  -> as key\n"
    "  map                     open the zodiac map (as the loading scene does at its end)\n"
    "  press level N           on the map: drag level N's button into view if needed, then\n"
    "                          press its icon as press NAME does -> pressed\n"
    "  scroll DY               on the map: drag it DY points (positive: finger up), then let\n"
    "                          it rest                           -> scroll (offset, viewHeight)\n"
    "  store get NAME SLOT     read a record (NAME - is the empty name: the slot form)\n"
    "  store set NAME SLOT VALUE   write a record; VALUE is the rest of the line\n"
    "                          -> key, value, persisted (false: the store lives in memory)\n"
    "  store get-key KEY       read a string-key record (slot 1000)  -> key, value\n"
    "  dump                    scene (the running scene's main layer class, e.g. GameScene),\n"
    "                          dialogs (class names of the dialogs showing, top first),\n"
    "                          messages (texts of the open message boxes), messageBoxes (every\n"
    "                          box shown so far), eggs, props (the four counts), the title's\n"
    "                          and the settings panel's switches (music, sounds, pictures),\n"
    "                          guide (the help's page while it is up, else null), focus (the\n"
    "                          focused button's selector, or level N, or null), cursor (the\n"
    "                          field point of the bead under the cursor, or null), focusShown,\n"
    "                          the bars'\n"
    "                          label texts, and when a field is running its counters, flags\n"
    "                          and every ball (type, colour, x, y in field points, crushed,\n"
    "                          crushCount); on the map, map: per level its lock (0 grey,\n"
    "                          1 open, 2 passed), stars and breathing, the ship and the scroll;\n"
    "                          platform: the offer wall's balance, ledger position and recorded\n"
    "                          balance, the share bundles written, the analytics lines since\n"
    "                          start, the demo video\n"
    "  press NAME              press the visible, enabled button whose layout selector is NAME\n"
    "                          (next, retry, close, playOn, endGame, buy, play, useFireDragon,\n"
    "                          showSetting, ...): waits until it stands still, then touches its\n"
    "                          centre, down and up a frame later; an error names the visible\n"
    "                          buttons when there is none, or when something above took the touch\n"
    "  message ok              press OK on the top message box        -> message\n"
    "  bot [greedy|planner]    the bot (greedy unless named) plays the running level to its end (the result\n"
    "                          dialog opens), then the script goes on -> result, score, moves\n"
    "  gravity X Y             the field world's gravity in m/s² (start: 0 -10; 0 0 keeps\n"
    "                          crafted layouts in place)\n"
    "  add normal C X Y        add balls through the field's adders, at field points:\n"
    "  add ice TYPE C X Y        C is a colour 0..5, TYPE a ball type id\n"
    "  add expand TYPE X Y\n"
    "  add reward TYPE C X Y\n"
    "  add goods TYPE X Y\n"
    "  add pet TYPE X Y\n"
    "  add blackhole X Y\n"
    "  clear                   remove every ball of the field\n"
    "  video finish|close      end the demo rewarded video, watched to the end or closed\n"
    "                          early (one frame runs: the game has the outcome) -> platform\n"
    "  offerwall earn N        complete demo offer N of the offer wall (each pays once)\n"
    "                          -> platform\n"
    "  quit                    stop reading the script\n";

}  // namespace

namespace {

// Reads a base 10 integer within low and high, both included. `out` is written on success alone,
// so a refused value leaves the caller's variable as it was. With the range 1 to 100000, "250"
// gives 250, while "0", "100001" and "12x" are refused.
bool wholeNumber(const std::string& text, long low, long high, long& out) {
  if (text.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so an old error would
  // otherwise make a good number look bad.
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // `end` points at the first character strtol did not use; anything but the terminator there
  // means trailing text, such as the x of "12x".
  if (errno != 0 || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

// The same contract as wholeNumber for a decimal value: "2.5" and "1e3" both pass when they lie in
// the range.
bool number(const std::string& text, double low, double high, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The isfinite test is needed besides the range: strtod accepts "nan", and a NaN compares false
  // with both limits, so it would slip through them. A number too large for a double comes back as
  // infinity and is refused here too.
  if (*end != '\0' || !std::isfinite(v) || v < low || v > high) return false;
  out = v;
  return true;
}

// The bot's options that take a value; false with `error` set on a bad one.
bool botValue(const std::string& arg, const std::string& value, BotOptions& bot, std::string& error) {
  // Scratch values for the parsers; the options are assigned from them after the range check has
  // passed.
  long n = 0;
  double s = 0;
  if (arg == "--bot") {
    // The name must match exactly, so "Greedy" is refused. Any accepted name both chooses the
    // player and switches the bot on.
    if (value != kBotGreedy && value != kBotPlanner) {
      error = "--bot knows two players, greedy and planner, not '" + value + "'";
      return false;
    }
    bot.enabled = true;
    bot.mode = value;
  } else if (arg == "--repeat") {
    if (!wholeNumber(value, 1, 100000, n)) {
      error = "--repeat needs a whole number from 1 to 100000, not '" + value + "'";
      return false;
    }
    // The cast loses nothing, because the check above has already limited the value to 100000.
    bot.repeat = static_cast<int>(n);
  } else if (arg == "--max-moves") {
    if (!wholeNumber(value, 0, 1000000, n)) {
      error = "--max-moves needs a whole number from 0 to 1000000, not '" + value + "'";
      return false;
    }
    bot.maxMoves = static_cast<int>(n);
  } else if (arg == "--max-seconds") {
    // Zero is accepted, and so are fractions: "0.5" is half a second.
    if (!number(value, 0, 36000, s)) {
      error = "--max-seconds needs a number of seconds from 0 to 36000, not '" + value + "'";
      return false;
    }
    bot.maxSeconds = s;
  }
  // An option name that matches no branch also ends here, with nothing changed; the caller passes
  // only the four names handled above.
  return true;
}

}  // namespace

// Options are stored as they are met, so after a false return `options` may be partly filled and
// should not be used.
bool parseHeadlessOptions(int argc, char** argv, HeadlessOptions& options, std::string& error) {
  // The shared parser expects an ordinary argv, so the program name goes first. The vector holds
  // the caller's own pointers, not copies of the strings.
  std::vector<char*> shared{argc > 0 ? argv[0] : nullptr};
  bool botOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // These three take no value. The conditional below yields the field itself, not a copy, which
    // is why it can be assigned to.
    if (arg == "--all-levels" || arg == "--props" || arg == "--until-won") {
      (arg == "--props"       ? options.bot.useProps
       : arg == "--until-won" ? options.bot.untilWon
                              : options.bot.allLevels) = true;
      botOnly = true;
      continue;
    }
    // For an option that just stores its text, this points at the string to fill; null means the
    // word is something else.
    std::string* target = arg == "--script"       ? &options.scriptPath
                          : arg == "--levels"     ? &options.levelsPath
                          : arg == "--record-dir" ? &options.bot.recordDir
                                                  : nullptr;
    // These also take a value, but it has to be checked, so they go through botValue.
    const bool botArg = arg == "--bot" || arg == "--repeat" || arg == "--max-moves" || arg == "--max-seconds";
    if (!target && !botArg) {
      // Words not known here pass on one at a time and in order: for "--level 5" both "--level"
      // and "5" end up in the shared list.
      shared.push_back(argv[i]);
      continue;
    }
    // An empty value counts as missing. The checks after the loop rely on this: a path that is not
    // empty means its option was given.
    if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
      error = arg + " needs a value";
      return false;
    }
    // Moving i on consumes the value, so the loop does not look at it as an option.
    const std::string value = argv[++i];
    if (target) {
      *target = value;
      continue;
    }
    if (!botValue(arg, value, options.bot, error)) return false;
    // The other value options make sense only with a bot, while --bot itself needs nothing more.
    // This only notes the need; the test waits until the loop is over, so "--repeat 3 --bot
    // greedy" works as well as the reverse.
    botOnly = botOnly || arg != "--bot";
  }
  // --record-dir is stored through `target` and leaves the loop body before botOnly is updated, so
  // it is counted here by its path.
  botOnly = botOnly || !options.bot.recordDir.empty();
  if (botOnly && !options.bot.enabled) {
    error =
        "--all-levels, --props, --repeat, --max-moves, --max-seconds and --record-dir go with --bot greedy "
        "or --bot planner";
    return false;
  }
  // Both would decide what is played, so the pair is refused instead of one silently winning.
  if (options.bot.enabled && !options.scriptPath.empty()) {
    error = "--bot plays by itself: it takes no --script";
    return false;
  }
  // With an error_code, is_directory reports trouble by returning false instead of throwing. A
  // path that does not exist therefore passes this check and is not reported here.
  std::error_code ec;
  // A folder opens as a stream that reads nothing: a run of no commands, not a script.
  if (!options.scriptPath.empty() && std::filesystem::is_directory(options.scriptPath, ec)) {
    error = "--script needs a file, and " + options.scriptPath + " is a folder";
    return false;
  }
  // The leftover words are parsed only after the driver's own checks, so a mistake in the driver's
  // options is reported first. This call fills options.game, which the two checks below read.
  if (!parseGameOptions(static_cast<int>(shared.size()), shared.data(), options.game, error)) return false;
  // The shared parser knows --fps, so it cannot be turned away in the loop; any value other than 0
  // is refused here.
  if (options.game.fps != 0) {
    error = "--fps is the window's: the driver runs steps, not frames";
    return false;
  }
  // A replay brings its own moves, so it cannot share the run with a bot or a script. The replay
  // path comes from the shared parser, which is why this test cannot stand with the earlier ones.
  if (!options.game.replayFile.empty() && (options.bot.enabled || !options.scriptPath.empty())) {
    error = "--replay plays the replay by itself: it takes no --bot or --script";
    return false;
  }
  return true;
}

// Joins the shared options, the driver's own, the commands and the resource search order into one
// text.
std::string headlessUsage() {
  // The first literal is wrapped in a std::string so that the + signs join text; two plain
  // literals cannot be added.
  return std::string(
             "Usage: starveil-headless [options]\n"
             "The game without a window, driven by a script; answers on standard output.\n") +
         gameOptionsUsage() + kOwnOptions +
         "  (without --data-dir the saves live in a fresh temporary folder, removed at exit)\n"
         "  (--level N opens level N before the script runs)\n\n" +
         kCommands + "\n" + resourceSearchOrderText();
}

}  // namespace headless
