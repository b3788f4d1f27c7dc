#pragma once

#include <functional>

namespace web {

// SQLite's file system with one addition: after every sync of a file (the moment SQLite makes a
// committed transaction durable) it calls `onSync`. In the browser the files live in memory, and
// that is when they must be written on to the browser's storage. Installed as the default before
// the first database opens, so every store (the player's, the offer wall's) goes through it.
// False when SQLite refused it.
bool installSyncNotifyingVfs(std::function<void()> onSync);

}  // namespace web
