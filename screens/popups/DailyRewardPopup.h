#pragma once
// The daily reward popup: one free gem every hour, and four gem rewards a
// day (Const::DAILY_ADS_GEM, in that order) each paid by a rewarded advert.
// It shows the countdown to the next free gem ("mm:ss") and to the daily
// reset ("Reset in hh:mm:ss"), and the progress strip of the advert rewards.
//
// The popup never touches the gem balance: it records each claim in the save
// record and raises OnClaimGem with the gems won, which the HUD credits.
//
// The two countdowns are timers of the in-house tween manager: they keep
// running while the popup is hidden, advance with scaled game time and stand
// still while an advert shows. The first showing lays everything out; after
// that the views are refreshed at a new day (Const::OnNewDay), at the end of
// a free countdown (the free toggle) and at every advert answer (the advert
// rewards). When the app resumes or regains focus while the popup is open, it
// checks the day and restarts the countdowns from the clock.
//
// Beyond that:
//   - every Show checks the day first, so a popup opened after midnight
//     never lays out yesterday's claims;
//   - when a free countdown ends before the clock counts the full hour since
//     the claim (its ticks run one second short of it), it counts down the
//     rest from the clock: the clock decides when the free gem is back;
//   - a claim tapped while the popup is closing, or hidden, is ignored and
//     the views are laid out again, so no claim starts on a popup on its way
//     out.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenCore.h"
#include "screens/popups/BasePopup.h"

namespace engine {
class Text;
}
namespace KIT {
class KitButton;
}
class DailyRewardAdsItemView;
class DailyRewardProgress;

class DailyRewardPopup : public Game::Scripts::BasePopup {
 public:
  static constexpr const char* RESET_PREFIX = "Reset in ";
  static constexpr const char* CLAIM_EVENT = "ev_claim_daily_ads";

  // Set in the scene, before the object is first active.
  engine::Ref<KIT::KitButton> btn_close;       // button mode
  engine::Ref<KIT::KitButton> btn_claim_free;  // toggle mode
  engine::Ref<engine::Text> txt_free_interval_time;
  engine::Ref<engine::Text> txt_newday_interval_time;
  engine::Ref<DailyRewardProgress> rewardProgress;
  std::vector<engine::Ref<DailyRewardAdsItemView>> itemViews;  // in reward order

  KIT::TweenCore newDayIntervalTween;
  KIT::TweenCore newFreeAdsIntervalTween;

  engine::Event<int> OnClaimGem;

  // Checks the day, then shows the popup as the base does.
  void Show() override;

  // Reward k = dailyRewardAdsClaimedIndex is the one claimable reward; those
  // before it are claimed; the strip shows k.
  void UpdateStatusAds();
  // The free toggle: checked and enabled iff the free gem can be claimed.
  void UpdateStatusFree();
  // (Re)starts the countdown to the next local midnight; at its end the day
  // is checked and a new countdown starts.
  void UpdateNewDayIntervalTime();
  // (Re)starts the free countdown from the stored claim time, unless the
  // free gem can be claimed now.
  void UpdateNewFreeAdsIntervalTime();
  // (Re)starts the free countdown: shows timer - 1 at once, then one second
  // less each second; at 0 or less the free toggle is refreshed.
  void UpdateFreeAdsIntervalTime(int64_t timer);
  // The free toggle's handler (false: the player claimed).
  void ClaimFree(bool value);
  // An advert reward view's handler, with its place.
  void ClaimAds(int index);
  // On Const::OnNewDay.
  void NewDay();
  // After the app resumes or regains focus.
  void CheckLostFocusApp();
  // Raises OnClaimGem with `gem`.
  void Claim(int gem);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  // A claim may start: the popup is open and not closing.
  bool AcceptsClaims() const;
  void FreeCountdownEnded();

  engine::ListenerToken closeToken_ = 0;
  engine::ListenerToken freeToken_ = 0;
  engine::ListenerToken newDayToken_ = 0;
  std::vector<engine::ListenerToken> itemTokens_;
  bool listeningNewDay_ = false;
};
