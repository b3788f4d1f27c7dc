/*
 * Builds a scene whose one layer does nothing but end the game, either when no message box is open
 * any more or when the back key is pressed.
 */
#include "Classes/shell/RefusedLaunch.h"

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"

namespace {

class RefusedLaunchLayer : public engine::Layer {
 public:
  static RefusedLaunchLayer* create() {
    auto* layer = new RefusedLaunchLayer();
    if (!layer->init()) {
      delete layer;
      return nullptr;
    }
    layer->autorelease();
    return layer;
  }
  bool init() override {
    if (!engine::Layer::init()) return false;
    setKeypadEnabled(true);
    // Polls the count of open boxes instead of waiting for a call from the box. The box must
    // already be up when this first runs, or the game ends at once.
    schedule(
        [](float) {
          if (engine::MessageBox::openCount() == 0) engine::Director::getInstance()->end();
        },
        "refusedLaunch.end");
    return true;
  }
  void keyBackClicked() override { engine::Director::getInstance()->end(); }

 private:
  RefusedLaunchLayer() = default;
};

}  // namespace

engine::Scene* RefusedLaunch::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (RefusedLaunchLayer* layer = RefusedLaunchLayer::create()) scene->addChild(layer);
  return scene;
}
