#include "apps/headless/HeadlessOptions.h"

#include <vector>

namespace headless {

namespace {

const char* const kOwnOptions =
    "  --script FILE    read commands from FILE instead of standard input\n"
    "  --levels PATH    play the levels of another level file\n";

const char* const kCommands =
    "Commands (one a line; blank lines and lines starting with # are skipped). Each gets one\n"
    "JSON line: {\"ok\":true,...} or {\"ok\":false,\"error\":\"...\",\"line\":N}. Every frame is\n"
    "exactly 1/60 s; touches and keys take one frame each. Design points: 640 x 960 screen,\n"
    "origin bottom-left, y up. Field points: the 640 x 800 play field, origin bottom-left.\n"
    "  level N                 store N as the current level and open the game scene on it\n"
    "  frames K                run K frames                      -> frames, frame (total)\n"
    "  seconds S               run round(S * 60) frames\n"
    "  settle [MAX_S]          run until the field is settled and not busy (default 10 s)\n"
    "                          -> settled, frames; an error when no field is running\n"
    "  touch down|move|up X Y  one finger event at a design point\n"
    "  tap X Y                 touch down then up at a design point (two frames)\n"
    "  field-touch down|move|up X Y, field-tap X Y   the same at a field point\n"
    "  key back                the back key (Escape)\n"
    "  store get NAME SLOT     read a record (NAME - is the empty name: the slot form)\n"
    "  store set NAME SLOT VALUE   write a record; VALUE is the rest of the line\n"
    "  store get-key KEY       read a string-key record (slot 1000)  -> key, value\n"
    "  dump                    scene class, dialogs, message boxes shown, and when a field is\n"
    "                          running its counters, flags and every ball (type, colour, x, y\n"
    "                          in field points, crushed, crushCount)\n"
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
    "  quit                    stop reading the script\n";

}  // namespace

bool parseHeadlessOptions(int argc, char** argv, HeadlessOptions& options, std::string& error) {
  std::vector<char*> shared{argc > 0 ? argv[0] : nullptr};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string* target = arg == "--script"   ? &options.scriptPath
                          : arg == "--levels" ? &options.levelsPath
                                              : nullptr;
    if (!target) {
      shared.push_back(argv[i]);
      continue;
    }
    if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
      error = arg + " needs a value";
      return false;
    }
    *target = argv[++i];
  }
  return parseGameOptions(static_cast<int>(shared.size()), shared.data(), options.game, error);
}

std::string headlessUsage() {
  return std::string(
             "Usage: starveil-headless [options]\n"
             "The game without a window, driven by a script; answers on standard output.\n") +
         gameOptionsUsage() + kOwnOptions +
         "  (without --data-dir the saves live in a fresh temporary folder, removed at exit)\n"
         "  (--level N opens level N before the script runs)\n\n" +
         kCommands;
}

}  // namespace headless
