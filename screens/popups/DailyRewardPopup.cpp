/*
 * Runs the free hourly gem and the daily row of advert gems against the save record. Awake
 * connects the buttons, the reward views and the new-day event, and Start lays out the views and
 * starts both countdowns. A claim passes AcceptsClaims, is written to the record and then raised
 * as OnClaimGem. The countdowns only drive labels and refreshes: whether a gem can be claimed is
 * asked of Const and the record each time.
 */
#include "screens/popups/DailyRewardPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/core/KitTime.h"
#include "framework/tween/Tween.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "game/data/GameData.h"
#include "screens/views/DailyRewardAdsItemView.h"
#include "screens/views/DailyRewardProgress.h"
#include "services/facade/KitSDK.h"

using KIT::KitTime;
using KIT::Tween;
using KIT::Template::Scripts::GameData;
using KIT::Template::Scripts::KitSDK;

namespace {

GameData* Data() {
  GameData* data = GameData::Instance();
  if (!data) engine::Log::Error("DailyRewardPopup: the save record is not loaded");
  return data;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->SetText(std::move(text));
}

}  // namespace

void DailyRewardPopup::Awake() {
  BasePopup::Awake();
  if (KIT::KitButton* close = btn_close.get()) closeToken_ = close->OnClicked.Add([this] { Hide(nullptr); });
  if (KIT::KitButton* free = btn_claim_free.get()) {
    freeToken_ = free->OnChecked.Add([this](bool value) { ClaimFree(value); });
  }
  // This event lives outside the popup, so the listener has to be removed in OnDestroy;
  // listeningNewDay_ records that there is one to remove.
  newDayToken_ = Game::Battle::Const::OnNewDay().Add([this] { NewDay(); });
  listeningNewDay_ = true;
  for (int i = 0; i < static_cast<int>(itemViews.size()); ++i) {
    DailyRewardAdsItemView* view = itemViews[i].get();
    // A missing view still stores a 0, which keeps itemTokens_ parallel to itemViews for the
    // removal in OnDestroy.
    itemTokens_.push_back(view ? view->OnClaimed.Add([this, i] { ClaimAds(i); }) : 0);
  }
}

void DailyRewardPopup::Start() {
  UpdateStatusAds();
  UpdateStatusFree();
  UpdateNewDayIntervalTime();
  UpdateNewFreeAdsIntervalTime();
}

void DailyRewardPopup::OnDestroy() {
  // The countdowns and the listeners call into this popup: they end with it.
  Tween::Kill(newDayIntervalTween);
  Tween::Kill(newFreeAdsIntervalTween);
  if (listeningNewDay_) Game::Battle::Const::OnNewDay().Remove(newDayToken_);
  if (KIT::KitButton* close = btn_close.get()) close->OnClicked.Remove(closeToken_);
  if (KIT::KitButton* free = btn_claim_free.get()) free->OnChecked.Remove(freeToken_);
  for (std::size_t i = 0; i < itemTokens_.size() && i < itemViews.size(); ++i) {
    if (DailyRewardAdsItemView* view = itemViews[i].get()) view->OnClaimed.Remove(itemTokens_[i]);
  }
  BasePopup::OnDestroy();
}

void DailyRewardPopup::Show() {
  // The day is checked before the base Show activates the object, so the first layout in Start
  // already reads the current day's claims.
  if (GameData* data = GameData::Instance()) data->CheckNewDay();
  BasePopup::Show();
}

void DailyRewardPopup::UpdateStatusAds() {
  GameData* data = Data();
  if (!data) return;
  const int claimed = data->dailyRewardAdsClaimedIndex;
  // Bounded by both lists, so neither an extra view nor an extra reward is indexed past the
  // other's end.
  const int count = std::min(static_cast<int>(itemViews.size()), static_cast<int>(Game::Battle::Const::DAILY_ADS_GEM.size()));
  for (int i = 0; i < count; ++i) {
    if (DailyRewardAdsItemView* view = itemViews[i].get()) {
      // With claimed = 2, views 0 and 1 are claimed, view 2 can be claimed and view 3 has to wait.
      // Once claimed reaches the number of rewards, no view matches and nothing is left to claim.
      view->Init(Game::Battle::Const::DAILY_ADS_GEM[i], i < claimed, i == claimed);
    }
  }
  if (DailyRewardProgress* progress = rewardProgress.get()) progress->ShowIndex(claimed);
}

void DailyRewardPopup::UpdateStatusFree() {
  const bool claimable = Game::Battle::Const::CanClaimDailyRewardFree();
  if (KIT::KitButton* free = btn_claim_free.get()) {
    // A claimable gem shows as checked, so the player's tap unchecks it; that is why ClaimFree
    // treats false as the claim.
    free->SetToggle(claimable, false);
    free->SetEnabled(claimable);
  }
}

void DailyRewardPopup::UpdateNewDayIntervalTime() {
  // The count is shared with the tick callback, which goes on lowering it after this method has
  // returned.
  auto remain = std::make_shared<int32_t>(KitTime::GetSecondsUntilNextDay());
  SetLabel(txt_newday_interval_time, RESET_PREFIX + KitTime::FormatSecondAsTime_HHMMSS(*remain));
  // The previous timer is ended first; otherwise two timers would write to the same label.
  Tween::Kill(newDayIntervalTween);
  newDayIntervalTween = Tween::Timer(
      1,
      [this, remain] {
        *remain -= 1;
        SetLabel(txt_newday_interval_time, RESET_PREFIX + KitTime::FormatSecondAsTime_HHMMSS(*remain));
        return static_cast<float>(*remain);
      },
      [this] {
        // The day is checked first, then the next countdown takes its length afresh from the
        // clock.
        if (GameData* data = Data()) data->CheckNewDay();
        UpdateNewDayIntervalTime();
      });
}

void DailyRewardPopup::UpdateNewFreeAdsIntervalTime() {
  if (Game::Battle::Const::CanClaimDailyRewardFree()) return;
  GameData* data = Data();
  if (!data) return;
  // Seconds left by the clock: with a claim at 1000, an interval of 3600 and the time now 1600,
  // the timer gets 3000 and the label starts at 2999 seconds, 49:59.
  UpdateFreeAdsIntervalTime(data->lastTimeClaimedFreeDailyReward + Game::Battle::Const::INTERVAL_CLAIM_FREE_DAILY_REWARD -
                            KitTime::NowUnixTime());
}

void DailyRewardPopup::UpdateFreeAdsIntervalTime(int64_t timer) {
  auto left = std::make_shared<int64_t>(timer - 1);
  SetLabel(txt_free_interval_time, KitTime::FormatSecondAsTime_MMSS(*left));
  Tween::Kill(newFreeAdsIntervalTween);
  newFreeAdsIntervalTween = Tween::Timer(
      1,
      [this, left] {
        *left -= 1;
        SetLabel(txt_free_interval_time, KitTime::FormatSecondAsTime_MMSS(*left));
        // Any value above 0 keeps the timer going and 0 ends it. A timer of 60 starts at 59 and
        // ends on the 59th tick; a timer of 1 starts at 0 and ends on the first.
        return *left <= 0 ? 0.0f : 1.0f;
      },
      [this] { FreeCountdownEnded(); });
}

void DailyRewardPopup::FreeCountdownEnded() {
  UpdateStatusFree();
  // The ticks end a second short of the hour since the claim (and later
  // still after a pause): until the clock says the gem is back, count down
  // what is left of the hour by the clock.
  UpdateNewFreeAdsIntervalTime();
}

bool DailyRewardPopup::AcceptsClaims() const { return gameObject().activeInHierarchy() && !IsHiding(); }

void DailyRewardPopup::ClaimFree(bool value) {
  if (value) return;
  if (!AcceptsClaims()) {
    // The tap has already flipped the toggle, so a refused claim has to set it back.
    UpdateStatusFree();
    return;
  }
  GameData* data = Data();
  if (!data) return;
  // Disabled at once, so a second tap cannot claim again before the countdown ends.
  if (KIT::KitButton* free = btn_claim_free.get()) free->SetEnabled(false);
  UpdateFreeAdsIntervalTime(Game::Battle::Const::INTERVAL_CLAIM_FREE_DAILY_REWARD);
  data->ClaimFreeDailyReward();
  OnClaimGem.Invoke(Game::Battle::Const::DAILY_FREE_GEM);
}

void DailyRewardPopup::ClaimAds(int index) {
  GameData* data = Data();
  if (!data) return;
  const int count = static_cast<int>(Game::Battle::Const::DAILY_ADS_GEM.size());
  // Only the next reward in order is accepted, which also refuses a view whose reward is already
  // claimed.
  if (index != data->dailyRewardAdsClaimedIndex || index < 0 || index >= count || !AcceptsClaims()) {
    UpdateStatusAds();
    return;
  }
  // The popup may be gone when the advert answers; the Ref then yields null and nothing is
  // claimed.
  engine::Ref<DailyRewardPopup> self(this);
  KitSDK::OpenAdReward([self, index](bool earned) {
    DailyRewardPopup* popup = self.get();
    if (!popup) return;
    if (!earned) {
      popup->UpdateStatusAds();
      return;
    }
    GameData* record = Data();
    if (!record) return;
    // Recording the claim moves dailyRewardAdsClaimedIndex on, so the gems are looked up by the
    // captured index and the views are laid out afterwards.
    record->ClaimAdsDailyReward();
    popup->OnClaimGem.Invoke(Game::Battle::Const::DAILY_ADS_GEM[index]);
    popup->UpdateStatusAds();
    KitSDK::AddTrackingEventAnalytics(CLAIM_EVENT);
  });
}

void DailyRewardPopup::NewDay() {
  UpdateStatusFree();
  UpdateStatusAds();
}

void DailyRewardPopup::CheckLostFocusApp() {
  if (GameData* data = Data()) data->CheckNewDay();
  // The timers count ticks, not clock time, so both are restarted from the clock. If resume and
  // focus both arrive, the second restart replaces the first.
  UpdateNewDayIntervalTime();
  UpdateNewFreeAdsIntervalTime();
}

void DailyRewardPopup::Claim(int gem) { OnClaimGem.Invoke(gem); }

void DailyRewardPopup::OnApplicationPause(bool paused) {
  if (!paused) CheckLostFocusApp();
}

void DailyRewardPopup::OnApplicationFocus(bool focused) {
  if (focused) CheckLostFocusApp();
}
