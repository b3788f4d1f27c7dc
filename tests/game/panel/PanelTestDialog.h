#pragma once

#include <string>

#include "Classes/panel/DialogPresentation.h"
#include "Classes/panel/ModalDialogOf.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine

// A dialog that exists only for the tests of the panel pattern: two members (mMenu, mTitle),
// two selectors ("close", "ping"), a layout path and presentation the tests may change.
class PanelTestDialog : public ModalDialogOf<PanelTestDialog>,
                        public engine::SelectorResolver,
                        public engine::MemberAssigner,
                        public engine::NodeLoadedListener {
 public:
  static inline std::string sLayoutPath = "game/panel_test_dialog.ccbi";
  static DialogPresentation sPresentation;
  static inline int sLiving = 0;
  // A per-dialog static stored before loading, as BuyDialog::mPropType is.
  static inline int sFlag = 0;
  static inline int sFlagSeenByLoadedHook = -1;

  static PanelTestDialog* create();
  static PanelTestDialog* loadInstance();
  static void show(engine::Node* parent, int zOrder, int flag = 0, int* counter = nullptr);
  static DialogPresentation defaultPresentation();
  ~PanelTestDialog() override;
  bool init() override;

  void close(engine::Ref* sender);
  void ping(engine::Ref* sender);

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::Menu* mMenu = nullptr;
  engine::LabelTTF* mTitle = nullptr;
  int* counter = nullptr;  // counts close, ping and the hide duties; not owned
  int loadedCalls = 0;

 protected:
  void onHideDuties() override;

 private:
  PanelTestDialog();
};
