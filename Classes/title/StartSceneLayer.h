#pragma once

#include <string>

#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Scene;
}  // namespace engine

// The title screen, the first scene of a run and the one the map goes back to: play, the music
// and sound switches, share, help and rate; it pays the daily award and quits on the back key.
class StartSceneLayer : public engine::Layer,
                        public engine::SelectorResolver,
                        public engine::MemberAssigner,
                        public engine::NodeLoadedListener {
 public:
  static constexpr const char* kClassName = "StartSceneLayer";
  static constexpr const char* kLayoutPath = "ui/ccb/start_scene.ccbi";
  static constexpr const char* kBackground = "startscene_bg.png";
  // Cached once the loading scene has run: the map can open without it.
  static constexpr const char* kLastMapPicture = "map_24.png";
  static constexpr int kZGuide = 200;
  static constexpr int kZRateDialog = 1000;

  // A new scene holding the title layer; sounds and animations are warmed up first. Without
  // its layout the scene stays empty (the reader's log line names the file).
  static engine::Scene* createScene();
  static StartSceneLayer* create();
  // The title layer read from its layout, or null.
  static StartSceneLayer* loadInstance();
  ~StartSceneLayer() override;
  bool init() override;

  void playgame(engine::Ref* sender);
  void setSounds(engine::Ref* sender);
  void setMusic(engine::Ref* sender);
  void facebook(engine::Ref* sender);
  void help(engine::Ref* sender);
  void rate(engine::Ref* sender);
  void keyBackClicked() override;

  void updateMusicButton();
  void updateSoundButton();
  // Whether dailyRewardEgg paid when the layout loaded.
  bool paidDailyAward() const { return paidDailyAward_; }
  bool isPlayStarted() const { return playStarted; }
  // The normal pictures the switches show now ("" before the layout bound them).
  const std::string& getMusicPicture() const { return musicPicture_; }
  const std::string& getSoundsPicture() const { return soundsPicture_; }

  engine::MenuItemImage* getPlayButton() const { return mPlayButton; }
  engine::MenuItemImage* getSoundsButton() const { return mSoundsButton; }
  engine::MenuItemImage* getMusicButton() const { return mMusicButton; }
  engine::MenuItemImage* getFacebook() const { return mFacebook; }

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 protected:
  StartSceneLayer() = default;

 private:
  void dailyRewardEgg();
  // The background covers the whole visible area, whatever its shape.
  void coverWithBackground();

  engine::MenuItemImage* mPlayButton = nullptr;
  engine::MenuItemImage* mSoundsButton = nullptr;
  engine::MenuItemImage* mMusicButton = nullptr;
  engine::MenuItemImage* mFacebook = nullptr;
  engine::Node* mBackground = nullptr;
  bool playStarted = false;
  bool paidDailyAward_ = false;
  std::string musicPicture_;
  std::string soundsPicture_;
};
