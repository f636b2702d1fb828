#pragma once
// What the chest asks of the in-level HUD (GameUIController): whether any of
// its popups is open, its chest popup, and its current coin prices of the
// two tier-0 fighters. The HUD installs these when it starts and clears them
// when it goes; with none installed no popup counts as open, there is no
// chest popup to open (logged) and both prices are 0. Per run.
#include <functional>

class ChestPopup;

class ChestHudSeam {
 public:
  struct Hud {
    std::function<bool()> IsAnyPopupActive;
    std::function<ChestPopup*()> GetChestPopup;
    std::function<double()> PriceOfMelee;
    std::function<double()> PriceOfRange;
  };

  static void Install(Hud hud);
  static void Clear();

  static bool IsAnyPopupActive();
  static ChestPopup* GetChestPopup();
  static double PriceOfMelee();
  static double PriceOfRange();
};
