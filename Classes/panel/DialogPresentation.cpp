/*
 * Keeps the dialogs' presentations in a constant table and finds one by class name. ModalDialog
 * copies the entry when it is initialised, then asks for the points with the current visible width
 * as it enters and leaves. The table stores plain design coordinates; placed() shifts them at that
 * moment for entries that ask for it.
 */
#include "Classes/panel/DialogPresentation.h"

#include "Classes/shell/AudioManager.h"

namespace {

using Ease = DialogPresentation::Ease;
using engine::Vec2;

// Places of the 640 x 960 design: on screen, just below it and just above it.
constexpr Vec2 kOrigin(0, 0);
// A full design height away, so a 960-high dialog starts and ends wholly off screen.
constexpr Vec2 kBelow(0, -960);
constexpr Vec2 kAbove(0, 960);

constexpr DialogPresentation entry(const char* name, int layer, int menu, Vec2 from, Vec2 to, float in,
                                   Ease inEase, Vec2 exitTo, float out, Ease outEase, uint8_t backdropAlpha,
                                   const char* sound) {
  DialogPresentation p;
  p.name = name;
  p.layerPriority = layer;
  p.menuPriority = menu;
  p.entryFrom = from;
  p.entryTo = to;
  p.entryDuration = in;
  p.entryEase = inEase;
  p.exitTo = exitTo;
  p.exitDuration = out;
  p.exitEase = outEase;
  // Derived from the alpha: 120 gives a backdrop, 0 gives none.
  p.hasBackdrop = backdropAlpha > 0;
  p.backdropAlpha = backdropAlpha;
  p.openingSound = sound;
  return p;
}

constexpr DialogPresentation usePropEntry() {
  DialogPresentation p = entry("UsePropDialog", -139, DialogPresentation::kNoMenu, Vec2(0, -200), kOrigin,
                               0.3f, Ease::Out, Vec2(0, -200), 0.3f, Ease::None, 0, nullptr);
  // entry() leaves this flag false, so it is set on the finished copy.
  p.centredOnVisibleWidth = true;
  return p;
}

// Where a row has a menu, its priority is one below the layer's, which puts the buttons first.
// Names must match the string passed to forDialog() exactly. Rows with duration 0 appear and
// vanish without an action.
constexpr DialogPresentation kTable[] = {
    entry("PassLevelDialog", -129, -130, kBelow, kOrigin, 0.6f, Ease::Out, kBelow, 0.6f, Ease::Out, 0,
          AudioManager::kEffectSuccess),
    entry("GameOverDialog", -129, -130, kBelow, kOrigin, 0.6f, Ease::Out, kBelow, 0.6f, Ease::Out, 0,
          AudioManager::kEffectFailed),
    entry("OutOfChainsDialog", -139, -140, kBelow, kOrigin, 0.6f, Ease::Out, kBelow, 0.6f, Ease::None, 125,
          nullptr),
    entry("LevelDetailDialog", -139, -140, kBelow, kOrigin, 0.6f, Ease::Out, kBelow, 0.3f, Ease::None, 125,
          nullptr),
    entry("BuyDialog", -140, -141, kBelow, kOrigin, 0.4f, Ease::Out, kBelow, 0.4f, Ease::None, 0, nullptr),
    entry("Store", -129, -130, kAbove, kOrigin, 1.8f, Ease::ElasticOut, kAbove, 0.6f, Ease::Out, 120,
          nullptr),
    usePropEntry(),
    entry("RateAppDialog", -129, -130, kOrigin, kOrigin, 0, Ease::None, kOrigin, 0, Ease::None, 0, nullptr),
    entry("ComingsoonDialog", -129, -130, kOrigin, kOrigin, 0, Ease::None, kOrigin, 0, Ease::None, 0,
          nullptr),
    entry("SettingLayer", -129, -130, kBelow, kOrigin, 0.5f, Ease::Out, kBelow, 0.3f, Ease::Out, 120,
          nullptr),
    entry("WeChatDialog", -140, -141, Vec2(0, -200), kOrigin, 0.3f, Ease::Out, Vec2(0, -200), 0.3f,
          Ease::None, 0, nullptr),
};

Vec2 placed(const DialogPresentation& p, const Vec2& point, float visibleWidth) {
  if (!p.centredOnVisibleWidth) return point;
  // A width of 640 adds 0 to x; a width of 768 adds 384 - 320 = 64. The height plays no part.
  return Vec2(visibleWidth / 2 - 320 + point.x, point.y);
}

}  // namespace

// The pointer leads into the static table, so it stays valid and callers must not free it. Null
// means an unknown name.
const DialogPresentation* DialogPresentation::forDialog(const std::string& name) {
  for (const DialogPresentation& p : kTable) {
    if (name == p.name) return &p;
  }
  return nullptr;
}

engine::Vec2 DialogPresentation::entryFromFor(float visibleWidth) const {
  return placed(*this, entryFrom, visibleWidth);
}
engine::Vec2 DialogPresentation::entryToFor(float visibleWidth) const {
  return placed(*this, entryTo, visibleWidth);
}
engine::Vec2 DialogPresentation::exitToFor(float visibleWidth) const {
  return placed(*this, exitTo, visibleWidth);
}
