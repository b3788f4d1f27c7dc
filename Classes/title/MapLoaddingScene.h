#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
class Scene;
class Texture2D;
}  // namespace engine

// The first way to the map in a run: loads the body shapes at once and the 24 map pictures in
// the background as 16-bit textures, showing the logo and the percentage, then opens the map.
// A picture that cannot be loaded still counts (the cache logs its file), so the map always
// opens. No buttons, no back key.
class MapLoaddingScene : public engine::Layer {
 public:
  static constexpr int kMapPictureCount = 24;
  static constexpr const char* kLogo = "logo.png";
  static constexpr const char* kFont = "fonts/Marker Felt.ttf";
  static constexpr float kFontSize = 35;
  static constexpr const char* kFirstCaption = "Loadding...";

  static engine::Scene* createScene();
  static MapLoaddingScene* create();
  bool init() override;
  void onExit() override;

  // One background load has finished (the texture is null when it failed).
  void loaddingCallBack(engine::Texture2D* texture);

  // "map_01.png" ... "map_24.png".
  static std::string mapPicture(int number);
  // The caption after `loaded` of the 24 pictures: "Loading...4%" after the first.
  static std::string progressText(int loaded);

  int getLoadedCount() const { return loadedCount; }
  engine::LabelTTF* getProgressLabel() const { return progressLabel; }

 protected:
  MapLoaddingScene() = default;

 private:
  void addBackdrop(const engine::Size& win);
  void finish();

  int loadedCount = 0;
  engine::LabelTTF* progressLabel = nullptr;  // a child
  // The 16-bit default is ours to put back, also when the scene goes before it finished.
  bool holdsPixelFormat = false;
};
