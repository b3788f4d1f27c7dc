#pragma once

#include <string>

#include "Classes/panel/ModalDialogOf.h"
#include "Classes/panel/PanelLoader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"

class OnClickListener;
namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine

// Says that the level tapped on the map lies beyond the last level there is (its text is the
// layout's), with the rate button and a close button; both tell the map it closed.
class ComingsoonDialog : public ModalDialogOf<ComingsoonDialog>,
                         public engine::SelectorResolver,
                         public engine::MemberAssigner,
                         public engine::NodeLoadedListener {
 public:
  static constexpr const char* kClassName = "ComingsoonDialog";
  static constexpr const char* kLayoutPath = "ui/ccb/comingsoon.ccbi";

  static ComingsoonDialog* create();
  static ComingsoonDialog* loadInstance();
  static void show(engine::Node* parent, int zOrder, OnClickListener* listener);
  ~ComingsoonDialog() override;
  bool init() override;

  void rate(engine::Ref* sender);
  void close(engine::Ref* sender);

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 protected:
  ComingsoonDialog() = default;

 private:
  void tellClosed();

  engine::Menu* mMenu = nullptr;
  engine::LabelTTF* mMsg = nullptr;
  OnClickListener* listener = nullptr;  // the map layer; not owned
};

class ComingsoonDialogLoader : public PanelLoader<ComingsoonDialogLoader, ComingsoonDialog> {};
