#pragma once
// The result of a level: the win or loss title, the coin reward (and on a
// win the gems already credited), and two ways to take the coins:
//   - the advert button: a rewarded advert, then the reward times the
//     multiplier under the moving arrow (x2, x3, x5, x3, x2 along the bar);
//   - the no-thanks button, which grows in 3 s after the popup opens: the
//     plain reward, and the gem particles of a win.
// Either choice pays once: a choice made ends every later tap, and a
// rewarded advert that answers after the other choice has been made pays
// nothing. The popup pays through OnEarnCoin (and OnEarnGem) and hides;
// the HUD starts the next level on OnHided.
//
// There is no tap-outside close: the dark mask behind the popup is a plain
// image (BasePopup::mask stays empty), since a close by the mask would pay
// nothing. A second Hide while the popup closes joins the first (BasePopup).
//
// Init before Show. lstPosition holds the six x positions of the bar, in
// ascending order: the two ends of the arrow's travel and the four borders
// between the multipliers.
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Handle.h"
#include "screens/popups/BasePopup.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class UIParticles;
}  // namespace engine
namespace KIT {
class KitButton;
}

class WinLosePopup : public Game::Scripts::BasePopup {
 public:
  static constexpr float kArrowTravel = 1.2f;      // seconds from one end of the bar to the other
  static constexpr float kNoThanksDelay = 3;       // seconds of game time before it grows in
  static constexpr float kNoThanksGrowth = 0.3f;
  static constexpr float kClaimDelay = 0.5f;       // from the advert's reward to the hide

  // ---- the scene ----
  engine::Ref<engine::GameObject> bannerWin;
  engine::Ref<engine::GameObject> bannerLoser;
  engine::Ref<engine::Text> txt_CoinEarn;
  engine::Ref<engine::RectTransform> arrow;
  engine::Ref<engine::Button> btn_ClaimReward;
  engine::Ref<KIT::KitButton> btn_Nothanks;
  std::vector<float> lstPosition;
  engine::Ref<engine::UIParticles> particleSystemL;
  engine::Ref<engine::UIParticles> particleSystemR;
  engine::Ref<engine::RectTransform> content;
  engine::Vector3 posShowMrec{0, -300, 0};
  engine::Vector3 posHideMrec{0, 300, 0};
  engine::Ref<engine::GameObject> gemContainer;
  engine::Ref<engine::GameObject> coinGemContainer;
  std::vector<engine::Ref<engine::Text>> txts_GemReward;
  std::vector<engine::Ref<engine::Text>> txts_CoinReward;
  engine::Ref<engine::Text> txt_coinClaimAds;

  // ---- the result ----
  bool isWin = false;
  double coinEarn = 0;
  bool isSelected = false;
  bool showGem = false;
  int gem = 0;
  int gemBefore = 0;
  engine::glide::Handle tweenArrow;

  // The coins to pay.
  engine::Event<double> OnEarnCoin;
  // The gem particles to play: the gems before the win, the gems won.
  engine::Event<int, int> OnEarnGem;

  void Init(bool win, double coin, bool showGem, int gem);
  void Show() override;
  // Ignores onFinish.
  void Hide(std::function<void()> onFinish) override;
  int GetMutipleByPosX(float posX) const;
  void HandleClaimRewardByAds();
  void HandleNoThanks();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartArrowMove();
  void PlaceContent();
  float ArrowX() const;

  engine::ListenerToken claimToken_ = 0;
  engine::ListenerToken noThanksToken_ = 0;
  engine::RoutineHandle noThanksDelay_;
  engine::glide::Handle noThanksGrowth_;
};
