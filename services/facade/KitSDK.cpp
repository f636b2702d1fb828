/*
 * Passes the screens' advert and event requests on to the mediation and SDK layers after checking
 * the level, the remote switches and the run's own state. Each advert call looks the mediation
 * layer up anew through Mediation() and copes with its absence, so the order in which scene
 * objects wake does not matter here. The saved level feeds the banner, interstitial and resume
 * gates, while the medium rectangle depends on its remote switch alone. The two values kept
 * between calls, the in-game flag and the end of the rewarded guard, live in the run's global
 * state.
 */
#include "services/facade/KitSDK.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/core/AppOpenCount.h"
#include "framework/ui/KitTooltipManager.h"
#include "game/data/GameData.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/SDKManager.h"
#include "services/sdk/VQ_Data.h"

namespace KIT::Template::Scripts {
namespace {

using VelquorSDK::MediationManager;

// Run-wide state rather than plain statics, so a new run starts with the flag off and the guard at
// 0, which lets a first request through.
struct FacadeState {
  bool isEnterGameUseForAdsResume = false;
  float lastTimeOpenAdsReward = 0;
};

FacadeState& State() { return engine::Runtime::Current().Global<FacadeState>(); }

// The run's mediation layer, never made here: without one there is no
// advert to show or hide.
MediationManager* Mediation() {
  if (!MediationManager::Exists() && !engine::GameObject::FindObjectOfType<MediationManager>()) return nullptr;
  return MediationManager::Instance();
}

// Without game data the level counts as 1, which keeps ConditionOpenAdResume false because that
// asks for more than 1.
int SavedLevel() {
  const GameData* data = GameData::Instance();
  return data ? data->level : 1;
}

}  // namespace

bool KitSDK::IsEnterGameUseForAdsResume() { return State().isEnterGameUseForAdsResume; }
void KitSDK::SetIsEnterGameUseForAdsResume(bool value) { State().isEnterGameUseForAdsResume = value; }
float KitSDK::lastTimeOpenAdsReward() { return State().lastTimeOpenAdsReward; }

void KitSDK::OpenAdReward(Answer callback) {
  FacadeState& state = State();
  const float now = engine::Time::time();
  // The stored value is the end of the guard, not the time of the last request. A request at 10.0
  // stores 10.5, so one at 10.3 returns without calling back and one at 10.5 goes through.
  if (state.lastTimeOpenAdsReward > now) return;
  // The guard is set before availability is known, so a request that ends in the tooltip also
  // blocks the next half second.
  state.lastTimeOpenAdsReward = now + REWARD_GUARD_SECONDS;
  MediationManager* mediation = Mediation();
  if (MediationManager::IsInitialize() && mediation) {
    // The callback is moved away only in this branch, which returns; the refusal below still holds
    // its own intact copy.
    mediation->ShowRewarded([callback = std::move(callback)](bool earned) {
      if (callback) callback(earned);
    });
    return;
  }
  if (KIT::KitTooltipManager* tooltips = KIT::KitTooltipManager::Instance()) tooltips->Show("No ads available", 3);
  if (callback) callback(false);
}

void KitSDK::OpenAdInterstitial(Answer onFinish) { OpenAdInterstitial(SavedLevel(), std::move(onFinish)); }

void KitSDK::OpenAdInterstitial(int level, Answer onFinish) {
  // A level under the gate returns without touching onFinish, unlike a missing mediation layer,
  // which answers false. With a gate of 3, level 2 stops here and level 3 goes on.
  if (level < VelquorSDK::VQ_Data::GetIntData("level_show_inter")) return;
  MediationManager* mediation = Mediation();
  if (!mediation) {
    if (onFinish) onFinish(false);
    return;
  }
  // The advert layer answers each request once; the finish runs with it.
  mediation->ShowInterstitials(false, [onFinish = std::move(onFinish)](bool shown) {
    if (onFinish) onFinish(shown);
  });
}

void KitSDK::ShowBanner() {
  // The in-game flag is checked here and not in IsSatisfyShowBannerCondition, so that condition
  // can be true while the loading screen still keeps the banner away.
  if (!IsSatisfyShowBannerCondition() || !IsEnterGameUseForAdsResume()) return;
  if (MediationManager* mediation = Mediation()) mediation->ShowBanner(true);
}

bool KitSDK::IsSatisfyShowBannerCondition() {
  return MediationManager::IsInitialize() && SavedLevel() >= VelquorSDK::VQ_Data::GetIntData("level_show_banner") &&
         VelquorSDK::VQ_Data::GetBoolData("show_banner_max");
}

void KitSDK::HideBanner() {
  if (MediationManager* mediation = Mediation()) mediation->ShowBanner(false);
}

bool KitSDK::IsBannerDisplayed() {
  const MediationManager* mediation = Mediation();
  return mediation && mediation->IsShowBanner();
}

void KitSDK::ShowMREC() {
  if (!IsSatisfyShowMRECCondition()) return;
  if (MediationManager* mediation = Mediation()) mediation->ShowMrec(true);
}

bool KitSDK::IsSatisfyShowMRECCondition() {
  return MediationManager::IsInitialize() && VelquorSDK::VQ_Data::GetBoolData("show_mrec_MAX");
}

void KitSDK::ShowMREC(VelquorSDK::CustomMRECPosition customMrecPosition) {
  if (!VelquorSDK::VQ_Data::GetBoolData("show_mrec_MAX")) return;
  MediationManager* mediation = Mediation();
  if (!mediation) return;
  // The position goes in before the show request, so the rectangle is asked for with its new place
  // already set.
  mediation->UpdateMrecPosition(customMrecPosition);
  mediation->ShowMrec(true);
}

void KitSDK::HideMREC() {
  if (MediationManager* mediation = Mediation()) mediation->ShowMrec(false);
}

bool KitSDK::IsMRECDisplayed() {
  const MediationManager* mediation = Mediation();
  return mediation && mediation->IsShowMrec();
}

bool KitSDK::ConditionOpenAdResume() { return IsEnterGameUseForAdsResume() && SavedLevel() > 1; }

KitInt& KitSDK::AppOpenCount() { return KIT::AppOpenCount(); }

void KitSDK::AddTrackingEventAnalytics(const std::string& name) { VelquorSDK::SDKManager::AddTrackingEvent(name); }

void KitSDK::AddTrackingEventAttribution(const std::string& name) {
  VelquorSDK::SDKManager::PushAttributionEvent(name);
}

void KitSDK::AddTrackingEventAttribution(const std::string& name, const std::map<std::string, std::string>& values) {
  VelquorSDK::SDKManager::PushAttributionEvent(name, values);
}

}  // namespace KIT::Template::Scripts
