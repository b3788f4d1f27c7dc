#pragma once

#include "Classes/guide/GuideChainPage.h"
#include "Classes/panel/PanelLoader.h"

// The demonstration of the Magic Finger (help page 9): eight same-coloured balls far apart, chained by one
// drag.
class GuideMagicFinger : public GuideChainPage {
 public:
  static constexpr const char* kClassName = "GuideMagicFinger";
  static constexpr const char* kLayoutPath = "ui/ccb/guide_prop_finger.ccbi";
  static const Values kValues;

  // The page read from its layout (with the prop bar inside it), or null when the file is
  // missing or unreadable.
  static GuideMagicFinger* getInstance();
  static GuideMagicFinger* create();

 protected:
  GuideMagicFinger() : GuideChainPage(kValues) {}
};

// Makes the page's root for the layout reader.
class GuideMagicFingerLoader : public PanelLoader<GuideMagicFingerLoader, GuideMagicFinger> {};
