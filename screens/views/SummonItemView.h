#pragma once
// A card of the summon list: the unlocked card with its gem price, a buy
// button and the "new" tag of a fighter not yet seen in this list.
//
// A tap on buy switches the button off (a tap still sounds, nothing else),
// asks for the summon through the card's OnClick and switches the button on
// again 0.2 s of game time later (the game's tween manager: the wait stands
// still while a full-screen advert shows). So taps closer together than that
// buy once.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "screens/views/CardItemView.h"

namespace engine {
class HorizontalLayoutGroup;
}
namespace KIT {
class KitButton;
}

class SummonItemView : public CardItemView {
 public:
  static constexpr float BUY_GUARD_SECONDS = 0.2f;

  // ---- set in the scene ----
  engine::Ref<engine::GameObject> tagNewObj;
  engine::Ref<KIT::KitButton> btn_buy;
  engine::Ref<engine::Text> txt_price;
  // Lays out the price and the gem icon side by side.
  engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnShowUnlock() override;

 private:
  void Buy();

  engine::ListenerToken buyToken_ = 0;
};
