/*
 * Lets a script end the demo video or complete a demo offer, and gathers the platform's state as
 * JSON. Both commands check their words first, then that the video or host is there, then act, and
 * finish through one helper that runs a frame before calling dumpPlatform(). A refusal throws
 * CommandError before a frame runs, so a failed command does not move the clock.
 */
#include "apps/headless/PlatformCommands.h"

#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/GameClock.h"
#include "host/DemoVideoOverlay.h"
#include "host/DesktopHost.h"

namespace headless {

namespace {

Json afterOneFrame(GameClock& clock) {
  clock.frames(1);
  Json answer = okAnswer();
  answer["platform"] = dumpPlatform();
  return answer;
}

}  // namespace

// The overlay pointer is not used after the video is ended; dumpPlatform() asks for the current
// one afresh.
Json videoCommand(const Command& c, GameClock& clock) {
  c.expectArgs(1, 1, "video finish|close");
  const std::string& how = c.arg(0);
  if (how != "finish" && how != "close") throw CommandError("usage: video finish|close");
  host::DemoVideoOverlay* video = host::DemoVideoOverlay::current();
  if (!video) throw CommandError("no demo video is playing");
  if (how == "finish") {
    video->finish();
  } else {
    video->closeEarly();
  }
  return afterOneFrame(clock);
}

Json offerWallCommand(const Command& c, GameClock& clock) {
  c.expectArgs(2, 2, "offerwall earn N");
  if (c.arg(0) != "earn") throw CommandError("usage: offerwall earn N");
  // The range 1 to 1000 makes the narrowing to int lossless.
  const int id = static_cast<int>(c.integerArg(1, "N", 1, 1000));
  host::DesktopHost& desktop = host::DesktopHost::instance();
  if (!desktop.isInstalled()) throw CommandError("the desktop host is not running");
  if (!desktop.earnOffer(id))
    throw CommandError("demo offer " + std::to_string(id) + " is unknown or already done");
  return afterOneFrame(clock);
}

Json dumpPlatform() {
  using Store = MyCCUserDefault;
  host::DesktopHost& desktop = host::DesktopHost::instance();
  Json analytics = Json::array();
  // With exceptions off, a line that is not valid JSON becomes a discarded value instead of ending
  // the dump.
  for (const std::string& line : desktop.analytics().lines())
    analytics.push_back(Json::parse(line, nullptr, false));
  // Stays null when no video is playing.
  Json video;
  if (host::DemoVideoOverlay* overlay = host::DemoVideoOverlay::current())
    video = {{"secondsLeft", overlay->secondsLeft()}};
  return {{"offerWall",
           {{"balance", desktop.ledger().balance()},
            {"position", desktop.ledger().position()},
            {"recorded", Store::getIntForKey(Store::kEggCount, Store::kEggSlotOfferWall)}}},
          {"shares", desktop.shares().written()},
          {"analytics", analytics},
          {"rateRequests", desktop.rateRequests()},
          {"video", video}};
}

}  // namespace headless
