#pragma once

#include "Classes/guide/GuideChainPage.h"
#include "Classes/panel/PanelLoader.h"

// The demonstration of the Magic Brush (help page 10): eight touching balls of any colour, chained by one
// drag.
class GuideMagicFrush : public GuideChainPage {
 public:
  static constexpr const char* kClassName = "GuideMagicFrush";
  static constexpr const char* kLayoutPath = "ui/ccb/guide_prop_frush.ccbi";
  static const Values kValues;

  // The page read from its layout (with the prop bar inside it), or null when the file is
  // missing or unreadable.
  static GuideMagicFrush* getInstance();
  static GuideMagicFrush* create();

 protected:
  GuideMagicFrush() : GuideChainPage(kValues) {}
};

// Makes the page's root for the layout reader.
class GuideMagicFrushLoader : public PanelLoader<GuideMagicFrushLoader, GuideMagicFrush> {};
