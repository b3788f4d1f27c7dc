#pragma once

#include <string>

// What the game tells its page (web/index.html, with web/saves.js inside starveil.js) and asks
// of it. The page mounts the saves folder before main() runs.
namespace web::page {

// The folder the page keeps in the browser's storage (IndexedDB); saves.js names it too.
constexpr const char* kSavesFolder = "/saves";

// Whether the saves folder is backed by the browser's storage (else it is memory only).
bool savesKept();
// A store file was synced: the page writes the saves folder back once this frame is over.
void savesChanged();
// The browser saves these bytes as a file of that name.
void offerDownload(const std::string& fileName, const std::string& bytes, const std::string& mimeType);
// The game runs: the page's own words (a stop, another tab) follow the game's language.
void gameStarted(bool chinese);
// The first frame of the title screen was drawn: the page notes the time since it opened.
void titleShown();
// The game ended (the title screen's back key): the page says so and how to play again.
void gameStopped();

}  // namespace web::page
