#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "Classes/flow/SceneFlow.h"
#include "Classes/shell/AppDelegate.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/UserDefault.h"

namespace headless_test {

// The null backend at the design size, ticking without drawing as the headless driver's does
// (nobody looks at these frames, and drawing them was most of a bot test's time); installed once
// and kept, so tests may resize its frame.
inline engine::NullBackend& nullBackend() {
  auto* backend = dynamic_cast<engine::NullBackend*>(engine::currentBackend());
  if (!backend) {
    auto made = std::make_unique<engine::NullBackend>(engine::Size(640, 960));
    backend = made.get();
    engine::setBackend(std::move(made));
  }
  backend->setDrawing(false);
  return *backend;
}

// Empties the binary's private store, as on a fresh install.
inline void freshStore() {
  const std::string file = engine::UserDefault::getDataDirectory() + "/" + engine::UserDefault::kFileName;
  engine::UserDefault::destroyInstance();
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix, ec);
}

// The game launched over the baked resources on a fresh store, as the headless driver starts it
// for a new player (CTest's one test a process gives the same); each test ends with the Director
// cleared, what it made freed and the scene flow's hooks empty (a test that installed the flow
// must not hand the title screen to the next one).
class LaunchedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    freshStore();
    nullBackend();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(STARVEIL_RESOURCE_DIR);
    files->setSearchPaths({});
    files->purgeCachedEntries();
    engine::Director::getInstance()->reset();
    engine::MessageBox::clearShown();
    AppDelegate().applicationDidFinishLaunching();
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::instance().clear();
    SceneFlow::uninstall();
  }
};

}  // namespace headless_test
