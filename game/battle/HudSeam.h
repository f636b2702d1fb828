#pragma once
// The one call of the level manager into the in-level HUD: the refresh of
// the buy buttons and prices right after a level's fighters are spawned.
// The HUD installs its UpdateLayoutButton here when it starts and clears it
// when it goes; with none installed the call does nothing. Per run.
#include <functional>

namespace Game::Battle {

class HudSeam {
 public:
  static void SetUpdateLayoutButton(std::function<void()> updateLayoutButton);
  static void UpdateLayoutButton();
};

}  // namespace Game::Battle
