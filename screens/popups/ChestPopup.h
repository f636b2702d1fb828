#pragma once
// The chest's offer: coins worth five fighters (5 x the dearer of the HUD's
// two current buy prices, taken at each Show) for a rewarded advert.
//
// Collect asks for the advert. Earned: the popup hides and, once hidden,
// the chest is turned off; OnEarnCoin pays the coins (the HUD credits them),
// and the analytics hear "ev_ads_chest_<level>" at levels 7, 11, 16, 21 and
// 26, then "ev_ads_open_chest". Not earned (or no advert): nothing, the
// popup stays open. A tap on Collect while the popup is closing asks for
// nothing, so a reward already paid cannot be taken again on the way out.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "screens/popups/BasePopup.h"

namespace engine {
class Text;
}
namespace KIT {
class KitButton;
}

class ChestPopup : public Game::Scripts::BasePopup {
 public:
  static constexpr int FIGHTERS_WORTH = 5;

  // ---- set in the scene ----
  engine::Ref<KIT::KitButton> btn_Close;
  engine::Ref<KIT::KitButton> btn_Collect;
  engine::Ref<engine::Text> txt_Coin;

  double coinAmount = 0;
  engine::Event<double> OnEarnCoin;

  void Show() override;
  void HandleCollect();

  // Whether an earned chest at this level has its own analytics event.
  static bool IsTrackedLevel(int level);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Collected();

  engine::ListenerToken closeToken_ = 0, collectToken_ = 0;
};
