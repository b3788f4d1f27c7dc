#include "Classes/flow/SceneFlow.h"

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/DialogPlatformSeams.h"
#include "Classes/dialogs/GameOverDialog.h"
#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/dialogs/OutOfChainsDialog.h"
#include "Classes/dialogs/PassLevelDialog.h"
#include "Classes/dialogs/UsePropDialog.h"
#include "Classes/field/FieldSeams.h"
#include "Classes/play/GameSceneSeams.h"

namespace {

// A dialog class's "is showing" test and closer, as the lower folders see them.
template <typename Dialog>
DialogSeam seamOf() {
  return DialogSeam{[] { return Dialog::sIsShowing; }, [] { Dialog::hide(); }};
}

void installDialogs(GameSceneSeams& s) {
  s.passLevel = seamOf<PassLevelDialog>();
  s.gameOver = seamOf<GameOverDialog>();
  s.outOfChains = seamOf<OutOfChainsDialog>();
  s.buy = seamOf<BuyDialog>();
  s.levelDetail = seamOf<LevelDetailDialog>();
  s.showPassLevel = [](engine::Node* parent, int z) { PassLevelDialog::show(parent, z); };
  s.showGameOver = [](engine::Node* parent, int z, bool quit) { GameOverDialog::show(parent, z, quit); };
  s.showOutOfChains = [](engine::Node* parent, int z) { OutOfChainsDialog::show(parent, z); };
  s.showBuy = [](engine::Node* parent, int z, int type) { BuyDialog::show(parent, z, type); };
  s.showUseProp = [](engine::Node* parent, int z, int type, OnUseDialogListener* listener) {
    UsePropDialog::show(parent, z, type, listener);
  };
  fieldSeams().useProp = seamOf<UsePropDialog>();
}

}  // namespace

void SceneFlow::install() {
  // Start from clean hooks, so a second install (a test, a restart) never keeps a stale one.
  gameSceneSeams() = GameSceneSeams{};
  fieldSeams() = FieldSeams{};
  dialogPlatformSeams() = DialogPlatformSeams{};
  installDialogs(gameSceneSeams());
}
