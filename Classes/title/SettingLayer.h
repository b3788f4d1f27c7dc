#pragma once

#include <string>

#include "Classes/panel/ModalDialogOf.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"

class OnMenuCheckedListener;
namespace engine {
class Menu;
class MenuItemImage;
}  // namespace engine

// The small settings panel that slides up over the game scene or the map: music and sound
// switches, help and back. It decides nothing: every button goes to the listener of whoever
// opened it. At most one panel exists; a touch outside its buttons closes it and tells the
// listener (onHide), hide() closes it without a word.
class SettingLayer : public ModalDialogOf<SettingLayer>,
                     public engine::SelectorResolver,
                     public engine::MemberAssigner,
                     public engine::NodeLoadedListener {
 public:
  static constexpr const char* kClassName = "SettingLayer";
  static constexpr const char* kLayoutPath = "ui/ccb/settingLayer.ccbi";
  static constexpr uint8_t kBackdropOpacity = 120;
  static constexpr float kBackdropFade = 1.0f;

  // Opens a new panel over `parent` at `z` (a panel already up goes at once); null and nothing
  // on screen when the layout cannot be loaded.
  static SettingLayer* show(engine::Node* parent, int z, OnMenuCheckedListener* listener);

  static SettingLayer* create();
  static SettingLayer* loadInstance();
  ~SettingLayer() override;
  bool init() override;

  void setSounds(engine::Ref* sender);
  void setMusic(engine::Ref* sender);
  void openHelp(engine::Ref* sender);
  void back(engine::Ref* sender);
  void updateMusicButton();
  void updateSoundButton();

  // A touch outside the buttons: closes the panel and tells the listener, once, and only while
  // this panel is the one shown (a second tap during the slide-out does nothing).
  void onTouchEnded(engine::Touch* touch) override;

  engine::Menu* getMenu() const { return mMenu; }
  engine::MenuItemImage* getSoundButton() const { return mSoundButton; }
  engine::MenuItemImage* getMusicButton() const { return mMusicButton; }
  OnMenuCheckedListener* getListener() const { return menuCheckedListener; }
  const std::string& getMusicPicture() const { return musicPicture_; }
  const std::string& getSoundsPicture() const { return soundsPicture_; }

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 protected:
  SettingLayer() = default;
  // Leaving on either path: no button may act during the slide-out.
  void onHideDuties() override;

 private:
  OnMenuCheckedListener* menuCheckedListener = nullptr;  // not owned
  engine::Menu* mMenu = nullptr;
  engine::MenuItemImage* mSoundButton = nullptr;
  engine::MenuItemImage* mMusicButton = nullptr;
  std::string musicPicture_;
  std::string soundsPicture_;
};
