// The game in a browser page: the same game as the window, on SDL's canvas (WebGL), its saves in
// the browser's storage and its fonts shipped with the page. The page (web/index.html) mounts the
// saves folder before main() runs and passes the options of its address (?lang=zh) as arguments.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "Classes/flow/SceneFlow.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/StringValue.h"
#include "Classes/title/StartSceneLayer.h"
#include "apps/common/CommandLine.h"
#include "apps/common/FirstLevel.h"
#include "apps/common/HostSetup.h"
#include "apps/web/ShareDownloads.h"
#include "apps/web/SyncNotifyingVfs.h"
#include "apps/web/WebMainLoop.h"
#include "apps/web/WebPage.h"
#include "engine/backend/BundledFonts.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"
#include "host/DesktopHost.h"

namespace {

constexpr const char* kResourceRoot = "/res";
constexpr const char* kFontFolder = "/res/fonts/bundled";

constexpr StringValue kNoStorageTitle{"Progress not saved", "进度未保存"};
// Worded as the store's own read-only notice, so it fits the same box.
constexpr StringValue kNoStorage{
    "This browser can't keep your progress here.\nWhat you win now is lost when the page closes.",
    "此浏览器无法保存本页面的进度。\n关闭页面后本次进度将丢失。"};

AppDelegate* gApp = nullptr;
web::ShareDownloads gShareDownloads;
bool gTitleShown = false;

bool titleIsRunning() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return false;
  for (engine::Node* child : scene->getChildren())
    if (dynamic_cast<StartSceneLayer*>(child)) return true;
  return false;
}

// After each turn: the first title frame is noted for the page, and new share bundles go out as
// downloads.
void afterTurn() {
  engine::Director* director = engine::Director::getInstance();
  if (!gTitleShown && director->getDrawnFrames() > 0 && titleIsRunning()) {
    gTitleShown = true;
    web::page::titleShown();
  }
  host::DesktopHost& desktop = host::DesktopHost::instance();
  std::string folder = desktop.settings().dataDir;
  if (folder.empty()) folder = engine::UserDefault::getDataDirectory();
  gShareDownloads.poll(desktop.shares().written(), folder + "/" + host::ShareBundleWriter::kFolder,
                       [](const std::string& name, const std::string& bytes) {
                         web::page::offerDownload(name, bytes, "application/zip");
                       });
}

// The title's back key ends the game, as on the desktop: everything is closed and written back,
// and the page says how to play again.
void onQuit() {
  engine::Director::getInstance()->reset();
  uninstallDesktopHost();
  engine::AudioEngine::end();
  engine::UserDefault::destroyInstance();
  web::page::savesChanged();
  web::page::gameStopped();
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions options;
  std::string error;
  if (!parseGameOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "starveil: %s\n", error.c_str());
    return 2;
  }
  // The saves are the page's folder, whatever the address says.
  options.dataDir = web::page::kSavesFolder;
  // Before any store opens: every committed transaction is written on to the browser's storage.
  if (!web::installSyncNotifyingVfs([] { web::page::savesChanged(); }))
    engine::logError("store: the browser's storage cannot follow the saves; progress may not be kept");
  applyGameOptions(options);

  engine::FileUtils::getInstance()->setResourceRoot(kResourceRoot);
  engine::BundledFonts::instance().load(kFontFolder);
  // No threads in this page: pictures decode in the frame.
  engine::TextureCache::setBackgroundDecoding(false);
  const int level = options.level;
  if (level > 0 && !LevelXmlParse::getLevel(level)) {
    std::fprintf(stderr, "starveil: %s\n", LevelXmlParse::missingLevelText(level).c_str());
    return 2;
  }

  // Keys reach the game only while the canvas has the focus, so the page's own keys still work.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  auto backend = engine::SdlBackend::create();
  if (!backend) {
    std::fprintf(stderr, "starveil: the page's canvas could not be drawn on (WebGL)\n");
    return 1;
  }
  engine::setBackend(std::move(backend));

  SceneFlow::install();
  installDesktopHost(options, false);
  if (level > 0) openLevelFirst(level);
  gApp = new AppDelegate();
  gApp->applicationDidFinishLaunching();
  web::page::gameStarted(StringValue::isChinese());
  if (!web::page::savesKept()) engine::MessageBox::show(kNoStorage.str(), kNoStorageTitle.str());
  web::WebMainLoop::start(afterTurn, onQuit);
  return 0;
}
