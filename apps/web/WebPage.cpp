/*
 * Bridges the game to its page: each C++ function passes its arguments to a small JavaScript
 * function, which calls a hook on the Module object. A hook the page did not set is skipped, so
 * the game also runs on a page without them.
 */
#include "apps/web/WebPage.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, js_saves_kept, (), {
  return Module.starveilSaves && Module.starveilSaves.kept ? 1 : 0;
});
EM_JS(void, js_saves_changed, (), {
  if (Module.starveilSaves) Module.starveilSaves.changed();
});
// slice() copies the bytes out of the wasm heap, so the blob stays whole after the C++ string is
// gone. The click only starts the download, so the blob's URL is kept for 60000 ms before it is
// released.
EM_JS(void, js_offer_download, (const char* name, const char* bytes, int size, const char* mime), {
  var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: UTF8ToString(mime)});
  var link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  if (Module.onStarveilDownload) Module.onStarveilDownload(link.download, size);
});
EM_JS(void, js_game_started, (int chinese), {
  if (Module.onStarveilStarted) Module.onStarveilStarted(chinese ? 'zh' : 'en');
});
EM_JS(void, js_title_shown, (), {
  if (Module.onStarveilTitle) Module.onStarveilTitle(performance.now());
});
EM_JS(void, js_game_stopped, (), {
  if (Module.onStarveilStopped) Module.onStarveilStopped();
});
// clang-format on

}  // namespace

namespace web::page {

bool savesKept() {
  return js_saves_kept() != 0;
}

void savesChanged() {
  js_saves_changed();
}

void offerDownload(const std::string& fileName, const std::string& bytes, const std::string& mimeType) {
  // The size goes along because zip bytes contain zeros; the two names are read up to their
  // terminating zero.
  js_offer_download(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size()), mimeType.c_str());
}

void gameStarted(bool chinese) {
  js_game_started(chinese ? 1 : 0);
}

void titleShown() {
  js_title_shown();
}

void gameStopped() {
  js_game_stopped();
}

}  // namespace web::page
