#pragma once

// What the settings panel and the store tell the screen under them.
class OnMenuCheckedListener {
 public:
  virtual ~OnMenuCheckedListener() = default;
  virtual void onSetMusic() = 0;
  virtual void onSetSounds() = 0;
  virtual void onOpenHelp() = 0;
  virtual void onBack() = 0;
  // The panel was closed by a touch outside it.
  virtual void onHide() = 0;
};
