#pragma once
// The layer our mediation stand-in draws its adverts on: an overlay canvas
// over everything else on screen (sorting order kSortingOrder), made on
// first use and kept across scene loads. Under its root (screen pixels):
//   Views        a safe-area frame holding the banners and medium rectangles
//   Fullscreen   full-screen adverts, drawn over the views
// A safe-area frame covers the screen's safe area and counts in dp: one of
// its units is PixelsPerDp() pixels (the density over 160). Clicks reach the
// overlay through the scene's event system, like any interface.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace platform {

class SafeAreaFrame : public engine::Component {
 public:
  // Follows the safe area and the density now.
  void Fit();

 protected:
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
};

class AdOverlay {
 public:
  static constexpr int kSortingOrder = 32000;

  static float PixelsPerDp();
  // The layers, made when missing.
  static engine::GameObject& Views();
  static engine::GameObject& Fullscreen();
  // A safe-area frame under `parent`.
  static engine::GameObject* MakeSafeAreaFrame(const char* name, engine::GameObject* parent);
};

}  // namespace platform
