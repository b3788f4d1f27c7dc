#pragma once

// Joins the screens: fills every seam that a lower folder leaves for a screen above it (the
// game scene's dialogs and map, the field's use-prop strip, the first scene at launch). Both
// apps call install() once before the first scene runs; tests that want the real flow call it
// too, and those that want stand-ins assign their own hooks afterwards.
class SceneFlow {
 public:
  static void install();
  // Every hook empty again, as before install() (tests that installed the flow, so that the
  // next test in the binary does not inherit it).
  static void uninstall();
  // The help's hooks alone (the game scene's, the map's), for tests that keep stand-ins for the rest.
  static void installGuide();
};
