/*
 * Shows interstitials from a list of ad unit tiers, limited by an interval timer. Client callbacks
 * drive the cycle: a show request marks an advert as showing, then either the hidden or the
 * display-failed step reports to the caller, loads again and clears the mark. Update feeds the
 * timer that ShowInterstitial compares with the configured interval. Initialisation has to find at
 * least one tier before any of this runs.
 */
#include "services/sdk/Interstitials.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/MediationClient.h"
#include "services/sdk/AdCoverHook.h"
#include "services/sdk/EventHook.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/SDKManager.h"
#include "services/sdk/VQ_Config.h"
#include "services/sdk/VQ_Data.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
namespace {

constexpr int kNumberedDisplayEvents = 20;

std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

void Interstitials::InitializeInterstitialAds() {
  MediationManager* manager = GetComponent<MediationManager>();
  // Without a tier no callback is hooked and _isInit stays false, so later show requests are
  // answered with false.
  if (!TakeTiers(manager ? manager->INTERSTITIAL_LIST_ID() : std::vector<std::string>{})) {
    VQ_Utils::Log("[Interstitials] Ad Unit ID empty, aborting init", engine::LogLevel::Warning);
    return;
  }
  platform::AdCallbacks& callbacks = Client().InterstitialCallbacks;
  unhook_.push_back(Hook(callbacks.OnAdLoadedEvent, [this](std::string id, platform::AdInfo) { OnTierLoaded(id); }));
  unhook_.push_back(Hook(callbacks.OnAdLoadFailedEvent,
                         [this](std::string id, platform::AdError error) { OnTierLoadFailed(id, error.message); }));
  unhook_.push_back(Hook(callbacks.OnAdDisplayedEvent, [this](std::string id, platform::AdInfo) { OnDisplayed(id); }));
  unhook_.push_back(Hook(callbacks.OnAdHiddenEvent, [this](std::string id, platform::AdInfo) { OnHidden(id); }));
  unhook_.push_back(Hook(callbacks.OnAdDisplayFailedEvent, [this](std::string id, platform::AdError error,
                                                                  platform::AdInfo) { OnDisplayFailed(id, error); }));
  LogTagged(" Initialized with tiers: " + TierList());
  _isInit = true;
  // Every tier gets the parameter before the first request, so no load begins without it.
  for (const std::string& id : _tierIds) Client().SetInterstitialExtraParameter(id, "disable_auto_retries", "true");
  LoadInterstitial();
}

void Interstitials::RequestLoad(const std::string& adUnitId) { Client().LoadInterstitial(adUnitId); }

const char* Interstitials::LoadedAttributionEvent() const { return VQ_Config::AF_INTERS_API_CALLED; }

void Interstitials::ShowInterstitial(bool isResume, std::function<void(bool)> callBack) {
  if (!_isInit) {
    VQ_Utils::Log("[Interstitials] Not initialized, cannot show");
    if (callBack) callBack(false);
    return;
  }
  const float interval = static_cast<float>(VQ_Data::GetIntData(VQ_Config::ADS_INTERVAL));
  // With an interval of 30 and 12 seconds on the timer, the request is refused with 18 left. A
  // resume request passes regardless.
  if (_timeInter < interval && !isResume) {
    VQ_Utils::Log("Interstitial threshold not reacherd " + FloatText(interval - _timeInter) + " sec left");
    if (callBack) callBack(false);
    return;
  }
  // Sent before readiness is known, so it also counts attempts that end with no advert loaded.
  SDKManager::PushAttributionEvent(VQ_Config::AF_INTERS_AD_ELIGIBLE);
  // Stored because the outcome comes later: true from OnHidden, false from OnDisplayFailed. When
  // nothing is ready the answer is false at once.
  _callBack = std::move(callBack);
  const std::string id = CurrentTierId();
  const bool ready = Client().IsInterstitialReady(id);
  VQ_Utils::Log("[Interstitials] Show Tier " + std::to_string(_currentTierIndex) + " ID: " + id +
                ", ready: " + (ready ? "True" : "False"));
  if (ready) {
    // Set before the client is asked to show, so the app-open resume check already sees an advert
    // on screen. Both ending steps clear it.
    ToggleIsShowingAds(true);
    Client().ShowInterstitial(id);
    VQ_Utils::Log("Interstitial Ad ready -> show");
  } else {
    InvokeCallBack(false);
    VQ_Utils::Log("Interstitial Ad not ready");
  }
}

bool Interstitials::IsInterstitialReady() const {
  if (_tierIds.empty()) return false;  // never initialised
  const std::string id = CurrentTierId();
  if (id.empty()) {
    engine::Log::Error("interstitial ad unit id is null");
    return false;
  }
  return _isInit && Client().IsInterstitialReady(id);
}

bool Interstitials::CanShowInterstitialCondition() const {
  // This covers the interval only; whether an advert is loaded is answered by IsInterstitialReady.
  return _isInit && _timeInter >= static_cast<float>(VQ_Data::GetIntData(VQ_Config::ADS_INTERVAL));
}

void Interstitials::Pause() {
  paused = true;
  engine::Log::Info("[Interstitials] Interval timer paused");
}

void Interstitials::Resume() {
  paused = false;
  engine::Log::Info("[Interstitials] Interval timer resumed");
}

void Interstitials::Update() {
  // Counts scaled game time, so the timer stands still while paused and also at time scale 0.
  if (_isInit && !paused) _timeInter += engine::Time::deltaTime();
}

void Interstitials::OnDisplayed(const std::string& adUnitId) {
  VQ_Utils::Log("[Interstitials] Displayed Tier " + std::to_string(_currentTierIndex) + " ID: " + adUnitId);
  SDKManager::PushAttributionEvent(VQ_Config::AF_INTERS_DISPLAYED);
  const int count = VQ_Data::InterDisplayedTime() + 1;
  VQ_Data::SetInterDisplayedTime(count);
  VQ_Utils::Log("ads inters displayed count " + std::to_string(count));
  // The 20th display sends both the plain event and the one ending in "_20"; the 21st sends only
  // the plain one.
  if (count <= kNumberedDisplayEvents) {
    SDKManager::PushAttributionEvent(std::string(VQ_Config::AF_INTERS_DISPLAYED) + "_" + std::to_string(count));
  }
  MediationManager::SetIsSkipResumeAds(true);
}

void Interstitials::OnHidden(const std::string& adUnitId) {
  VQ_Utils::Log("[Interstitials] Hidden Tier " + std::to_string(_currentTierIndex) + " ID: " + adUnitId);
  // The tier goes back to the first before LoadInterstitial, so the new load starts from the top
  // of the list. The caller's callback runs while the showing flag is still set.
  _currentTierIndex = 0;
  _retryAttempt = 0;
  InvokeCallBack(true);
  LoadInterstitial();
  _timeInter = 0;
  ToggleIsShowingAds(false);
  AdCoverHook::Close();
}

// Unlike OnHidden, this step does not zero the timer, so the time already waited still counts
// towards the next attempt.
void Interstitials::OnDisplayFailed(const std::string& adUnitId, const platform::AdError& error) {
  VQ_Utils::Log("[Interstitials] Display failed Tier " + std::to_string(_currentTierIndex) + " ID: " + adUnitId +
                ", error: " + error.message);
  InvokeCallBack(false);
  LoadInterstitial();
  ToggleIsShowingAds(false);
  AdCoverHook::Close();
}

}  // namespace VelquorSDK
