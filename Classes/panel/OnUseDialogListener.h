#pragma once

// What the use-prop dialog tells the game scene when the player cancels the armed prop.
class OnUseDialogListener {
 public:
  virtual ~OnUseDialogListener() = default;
  virtual void onCnacelUseProp() = 0;
};
