#pragma once

#include <string>

namespace host {

// How the desktop host behaves in this run (from the command line and the environment).
struct HostSettings {
  // Where the ledger, the share bundles and the analytics lines live; empty: the store's folder.
  std::string dataDir;
  int videoSeconds = 15;
  bool videosAvailable = true;  // false: both availability flags are written as 0
  bool online = true;           // false: the network check says no
  // Whether rateApp may ask the desktop to open a link (off for headless runs and tests).
  bool openLinks = false;
};

}  // namespace host
