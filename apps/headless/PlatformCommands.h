#pragma once

#include "apps/headless/JsonOut.h"

// The desktop host as a script reaches it: the demo video ended by hand, a demo offer completed,
// and what `dump` shows of the platform (eggs, the offer wall, share bundles, analytics lines).
namespace headless {

class Command;
class GameClock;

// video finish | video close: ends the demo video watched or closed; one frame runs, so the
// host's answers have arrived when the command answers.
Json videoCommand(const Command& command, GameClock& clock);
// offerwall earn N: completes demo offer N (each pays once), then one frame runs.
Json offerWallCommand(const Command& command, GameClock& clock);
// The offer wall (balance, ledger position, recorded balance), shares, analytics, the video.
Json dumpPlatform();

}  // namespace headless
