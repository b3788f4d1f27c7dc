#pragma once

#include "Classes/panel/ModalDialogOf.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"

namespace engine {
class Menu;
class Touch;
}  // namespace engine

// The small panel at the bottom of the screen that asks where a WeChat share goes: to a friend
// or to the timeline. Sharing leaves it open; a touch above it closes it (and goes no further).
class WeChatDialog : public ModalDialogOf<WeChatDialog>,
                     public engine::SelectorResolver,
                     public engine::MemberAssigner,
                     public engine::NodeLoadedListener {
 public:
  static constexpr const char* kLayout = "ui/ccb/wechatdialog.ccbi";
  // Touches above this height in the panel's space lie outside it.
  static constexpr float kPanelTop = 150;

  static WeChatDialog* create();
  static WeChatDialog* loadInstance();
  static void show(engine::Node* parent, int zOrder);
  ~WeChatDialog() override;
  bool init() override;

  bool onTouchBegan(engine::Touch* touch) override;
  void shareFriend(engine::Ref* sender);
  void shareTimeLine(engine::Ref* sender);
  void close(engine::Ref* sender);

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::Menu* mMenu = nullptr;

 protected:
  WeChatDialog() = default;
};
