#pragma once

#include "Classes/guide/GuideTapPage.h"
#include "Classes/panel/PanelLoader.h"

// The demonstration of the More Chains, called Extra Moves in its texts (help page 11, the last): a tap on a
// ball; its "done" button closes the help.
class GuideMoreMoves : public GuideTapPage {
 public:
  static constexpr const char* kClassName = "GuideMoreMoves";
  static constexpr const char* kLayoutPath = "ui/ccb/guide_prop_more.ccbi";
  static const Values kValues;

  // The page read from its layout (with the prop bar inside it), or null when the file is
  // missing or unreadable.
  static GuideMoreMoves* getInstance();
  static GuideMoreMoves* create();

 protected:
  std::vector<engine::FiniteTimeAction*> afterBallTap() override;
  static constexpr float kAfterTapSeconds = 1.0f;
  GuideMoreMoves() : GuideTapPage(kValues) {}
};

// Makes the page's root for the layout reader.
class GuideMoreMovesLoader : public PanelLoader<GuideMoreMovesLoader, GuideMoreMoves> {};
