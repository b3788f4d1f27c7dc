#include "Classes/guide/GuideDemoStrip.h"

#include "Classes/dialogs/UsePropDialog.h"
#include "engine/scene/Node.h"

namespace GuideDemoStrip {

namespace {
const engine::Node* shownOver = nullptr;  // the page of the last demonstration strip; not owned
}  // namespace

void show(engine::Node* page, int zOrder, int propKind) {
  if (isShowing()) hide();
  if (!page) return;
  UsePropDialog::show(page, zOrder, propKind, nullptr);
  // Shown, never used: its band would take the taps meant for the page's buttons.
  if (UsePropDialog::sInstance) UsePropDialog::sInstance->setTouchEnabled(false);
  shownOver = page;
}

void hide() {
  shownOver = nullptr;
  UsePropDialog::hide();
}

bool isShowing() {
  return UsePropDialog::sIsShowing;
}

void hideOver(const engine::Node* page) {
  if (page && page == shownOver && isShowing()) hide();
  if (page == shownOver) shownOver = nullptr;
}

}  // namespace GuideDemoStrip
