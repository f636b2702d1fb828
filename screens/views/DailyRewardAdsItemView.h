#pragma once
// One advert-paid daily reward: its gem amount and its claim toggle. The
// toggle shows while the reward is not yet claimed, and is checked and
// enabled only while it is the next one to claim; the claimed look sits
// under it in the scene and shows once the toggle is hidden.
//
// A tap on the enabled toggle unchecks it, and the view raises OnClaimed
// whatever the toggle's new state.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
namespace KIT {
class KitButton;
}

class DailyRewardAdsItemView : public engine::Component {
 public:
  engine::Ref<engine::Text> txt_quantity;
  engine::Ref<KIT::KitButton> btn_claim;  // toggle mode
  engine::Ref<engine::GameObject> claimed_obj;

  engine::Event<> OnClaimed;

  // The amount given by the last Init.
  int Gem() const { return gem_; }

  // Gem = gem; the toggle's object shows iff not claimed, the toggle is
  // enabled iff canClaim and checked iff canClaim (raising nothing); the
  // label reads the amount.
  void Init(int gem, bool claimed, bool canClaim);
  // The toggle's handler: raises OnClaimed.
  void Claim(bool value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int gem_ = 0;
  engine::ListenerToken checkedToken_ = 0;
};
