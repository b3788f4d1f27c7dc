#include "apps/starveil/StartErrorBox.h"

#include <SDL.h>

#include <csignal>

void showStartErrorBox(const std::string& message) {
  // SDL turns SIGINT and SIGTERM into quit events, which nothing reads while the box waits: a
  // Ctrl-C, a session's end or a timeout would leave it up for good. The game ends after the box
  // anyway, so both stop it again (the box's own helper process inherits this).
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Starveil", message.c_str(), nullptr);
}
