#include "Classes/guide/GuideDemoStrip.h"

#include <algorithm>
#include <vector>

#include "Classes/field/FieldSeams.h"
#include "Classes/panel/ModalDialog.h"
#include "Classes/play/GameSceneSeams.h"
#include "engine/scene/Node.h"

namespace GuideDemoStrip {

namespace {
const engine::Node* shownOver = nullptr;  // the page of the last demonstration strip; not owned
}  // namespace

void show(engine::Node* page, int zOrder, int propKind) {
  if (isShowing()) hide();
  if (!page || !gameSceneSeams().showUseProp) return;
  const std::vector<engine::Node*> before = page->getChildren();
  gameSceneSeams().showUseProp(page, zOrder, propKind, nullptr);
  shownOver = page;
  for (engine::Node* child : page->getChildren()) {
    if (std::find(before.begin(), before.end(), child) != before.end()) continue;
    if (auto* strip = dynamic_cast<ModalDialog*>(child)) strip->setTouchEnabled(false);
  }
}

void hide() {
  shownOver = nullptr;
  fieldSeams().useProp.close();
}

void hideOver(const engine::Node* page) {
  if (page && page == shownOver && isShowing()) hide();
  if (page == shownOver) shownOver = nullptr;
}

bool isShowing() {
  return fieldSeams().useProp.showing();
}

}  // namespace GuideDemoStrip
