#pragma once

#include <string>

#include "Classes/panel/ModalDialogOf.h"
#include "Classes/panel/PanelLoader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine

// Asks the player to rate the game; rating earns 20 dragon eggs the next time the map opens or
// the game comes back to the foreground.
class RateAppDialog : public ModalDialogOf<RateAppDialog>,
                      public engine::SelectorResolver,
                      public engine::MemberAssigner,
                      public engine::NodeLoadedListener {
 public:
  static constexpr const char* kClassName = "RateAppDialog";
  static constexpr const char* kLayoutPath = "ui/ccb/rateapp";
  // Chosen by the host's answer, not by the text language.
  static constexpr const char* kRequestChinese = "如果你喜欢Starveil，请给我一个评价，感谢支持。";
  static constexpr const char* kRequestEnglish = " If you like Starveil，Please give me a rating。";

  static RateAppDialog* create();
  static RateAppDialog* loadInstance();
  static void show(engine::Node* parent, int zOrder);
  ~RateAppDialog() override;
  bool init() override;

  void rate(engine::Ref* sender);
  void close(engine::Ref* sender);

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::LabelTTF* getMsg() const { return mMsg; }

 protected:
  RateAppDialog() = default;

 private:
  engine::Menu* mMenu = nullptr;
  engine::LabelTTF* mMsg = nullptr;
};

class RateAppDialogLoader : public PanelLoader<RateAppDialogLoader, RateAppDialog> {};
