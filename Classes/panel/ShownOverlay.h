#pragma once

// A screen laid over a scene that counts as an open dialog while it shows: every modal dialog,
// and any overlay built in code (a tutorial, a video offer) that derives from this. Tools (the
// headless driver's dump) find them by walking the running scene, so a new screen is listed
// without anyone editing the tools.
class ShownOverlay {
 public:
  virtual ~ShownOverlay() = default;
  // True while it is up; false once it is leaving (hidden but still sliding out).
  virtual bool isOverlayShowing() const = 0;
};
