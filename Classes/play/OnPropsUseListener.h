#pragma once

// What the bottom bar's four prop buttons tell the game scene; the scene decides what happens.
class OnPropsUseListener {
 public:
  virtual ~OnPropsUseListener() = default;
  virtual void onUseFireDragon() = 0;
  virtual void onUseMoreChains() = 0;
  virtual void onUseMagicFinger() = 0;
  virtual void onUseMagicBrush() = 0;
};
