#pragma once

#include "apps/headless/JsonOut.h"

// `launch` and `date`, and what `dump` shows of the title screen and the settings panel.
namespace headless {

class Command;
class GameClock;

// launch: the title screen as the window opens it, with the frame that enters it run.
Json launchCommand(const Command& command, GameClock& clock);
// date YYYYMMDD: the local date the game sees from now on; date: the date it sees now.
Json dateCommand(const Command& command);
// The title's switches ({music, sounds, musicPicture, soundsPicture, playStarted,
// dailyAward}), or null when the running scene is not the title.
Json dumpTitle();
// The settings panel's switches ({music, sounds, musicPicture, soundsPicture}), or null when
// no panel is showing.
Json dumpSetting();

}  // namespace headless
