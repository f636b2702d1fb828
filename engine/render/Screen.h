#pragma once
// The screen the game draws on: size in pixels, density and the safe area
// (the part free of notches and rounded corners), all reported by the
// backend. Screen points have their origin at the bottom-left corner, y up.
// A fresh run starts with a 1080 x 1920 portrait screen at 440 dpi whose safe
// area is the whole screen; tests and backends change it with the setters.
// A window can be minimised to a size of 0.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();

  // Also resets the safe area to the whole screen.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(Rect area);

  // Raised after the size or the safe area changed (not when a setter
  // leaves them as they were), so that what fits itself to the screen can
  // follow a resized window at once.
  static Event<>& OnChanged();
};

}  // namespace engine
