#pragma once

#include "Classes/guide/GuideTapPage.h"
#include "Classes/panel/PanelLoader.h"

// The demonstration of the Fire Dragon (help page 8): a tap on a ball sends a little dragon's fireball onto
// it.
class GuideFireDragon : public GuideTapPage {
 public:
  static constexpr const char* kClassName = "GuideFireDragon";
  static constexpr const char* kLayoutPath = "ui/ccb/guide_prop_firedragon.ccbi";
  static const Values kValues;

  // The page read from its layout (with the prop bar inside it), or null when the file is
  // missing or unreadable.
  static GuideFireDragon* getInstance();
  static GuideFireDragon* create();
  // Sends the dragon's fireball onto the ball.
  void playFireDragon();

 protected:
  std::vector<engine::FiniteTimeAction*> afterBallTap() override;
  static constexpr float kStrikeSeconds = 3.0f;
  GuideFireDragon() : GuideTapPage(kValues) {}
};

// Makes the page's root for the layout reader.
class GuideFireDragonLoader : public PanelLoader<GuideFireDragonLoader, GuideFireDragon> {};
