/*
 * Translates the command-line options into the desktop host's settings and supplies the analytics
 * key.
 */
#include "apps/common/HostSetup.h"

#include <cstdlib>

#include "Classes/platform/MyAnalytics.h"
#include "host/DesktopHost.h"

void installDesktopHost(const GameOptions& options, bool openLinks) {
  host::HostSettings settings;
  settings.videoSeconds = options.videoSeconds;
  settings.videosAvailable = !options.noVideos;
  settings.online = !options.offline;
  settings.openLinks = openLinks;
  host::DesktopHost::instance().install(settings);
  std::string key = options.analyticsKey;
  if (key.empty()) {
    // The option wins over the environment. getenv gives null for an unset variable, which must
    // not reach a std::string.
    if (const char* env = std::getenv("STARVEIL_ANALYTICS_KEY")) key = env;
  }
  MyAnalytics::setAppKey(key);
}

void uninstallDesktopHost() {
  host::DesktopHost::instance().uninstall();
}
