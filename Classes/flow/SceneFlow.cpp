#include "Classes/flow/SceneFlow.h"

#include "Classes/field/FieldSeams.h"
#include "Classes/guide/GuideLayer.h"
#include "Classes/play/GameSceneSeams.h"

namespace {

// The help over the game scene (first play, and the settings panel's help button).
void installGuide(GameSceneSeams& s) {
  s.showGuide = [](engine::Node* parent, int z, GuideMenuListener* listener) {
    GuideLayer::show(parent, z, listener);
  };
  s.guide.isShowing = [] { return GuideLayer::sIsShowing; };
  s.guide.hide = [] { GuideLayer::hide(); };
}

}  // namespace

void SceneFlow::install() {
  // Start from clean hooks, so a second install (a test, a restart) never keeps a stale one.
  gameSceneSeams() = GameSceneSeams{};
  fieldSeams() = FieldSeams{};
  installGuide(gameSceneSeams());
}
