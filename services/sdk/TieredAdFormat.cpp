/*
 * Walks a list of advert unit ids as loads fail. LoadCurrentTier hands the current id to the
 * subclass's RequestLoad; OnTierLoaded and OnTierLoadFailed handle the outcome. A failure either
 * steps to the next tier at once or, at the last one, schedules ResetToHighAndLoad after the
 * back-off. _currentTierIndex and _retryAttempt carry the state between these calls.
 */
#include "services/sdk/TieredAdFormat.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "framework/core/RoutineUtils.h"
#include "platform/MediationClient.h"
#include "services/sdk/AdBackOff.h"
#include "services/sdk/EventHook.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/SDKManager.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
namespace {

std::string SecondsText(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

}  // namespace

platform::MediationClient& TieredAdFormat::Client() { return platform::MediationClient::Instance(); }

bool TieredAdFormat::TakeTiers(const std::vector<std::string>& ids) {
  _tierIds = ids;
  _currentTierIndex = 0;
  // The list is stored even when the answer is false. none_of is true for an empty list, so
  // emptiness needs its own check.
  return !_tierIds.empty() && std::none_of(_tierIds.begin(), _tierIds.end(), [](const auto& id) { return id.empty(); });
}

std::string TieredAdFormat::TierList() const {
  std::string text;
  for (const std::string& id : _tierIds) text += (text.empty() ? "" : ", ") + id;
  return text;
}

std::string TieredAdFormat::CurrentTierId() const {
  const bool inList = _currentTierIndex >= 0 && _currentTierIndex < static_cast<int>(_tierIds.size());
  return inList ? _tierIds[_currentTierIndex] : std::string();
}

void TieredAdFormat::LoadCurrentTier() {
  const std::string id = CurrentTierId();
  LogTagged(" Loading Tier " + std::to_string(_currentTierIndex) + " ID: " + id);
  RequestLoad(id);
}

void TieredAdFormat::OnTierLoaded(const std::string& adUnitId) {
  LogTagged(" Loaded Tier " + std::to_string(_currentTierIndex) + " ID: " + adUnitId);
  // Only the failure count is cleared; the tier index stays where it is, so the next
  // LoadCurrentTier asks for the same tier again.
  _retryAttempt = 0;
  SDKManager::PushAttributionEvent(LoadedAttributionEvent());
}

void TieredAdFormat::OnTierLoadFailed(const std::string& adUnitId, const std::string& message) {
  LogTagged(" Load failed Tier " + std::to_string(_currentTierIndex) + " ID: " + adUnitId + ", error: " + message);
  // The size is cast before 1 is subtracted: an empty list gives -1, where the unsigned size would
  // wrap round. With three tiers, failures at 0 and 1 move on to 1 and 2, and a failure at 2 falls
  // through to the wait.
  if (_currentTierIndex < static_cast<int>(_tierIds.size()) - 1) {
    ++_currentTierIndex;
    LogTagged(" Switching to Tier " + std::to_string(_currentTierIndex));
    LoadCurrentTier();
    return;
  }
  ++_retryAttempt;
  const float delay = BackOffSeconds(_retryAttempt, kMaxBackOffExponent);
  LogTagged(" Reached lowest tier, retry #" + std::to_string(_retryAttempt) + " after " + SecondsText(delay) + "s");
  KIT::Utils::RoutineUtils::WaitInvoke(this, delay, [this] { ResetToHighAndLoad(); });
}

void TieredAdFormat::ResetToHighAndLoad() {
  LogTagged(" Resetting to High tier and loading");
  _currentTierIndex = 0;
  LoadCurrentTier();
}

void TieredAdFormat::InvokeCallBack(bool success) {
  if (auto answer = std::exchange(_callBack, nullptr)) answer(success);
}

void TieredAdFormat::LogTagged(const std::string& text) const { VQ_Utils::Log(tag_ + text); }

void TieredAdFormat::ToggleIsShowingAds(bool isShowing) const {
  if (MediationManager* manager = GetComponent<MediationManager>()) manager->ToggleIsShowingAds(isShowing);
}

void TieredAdFormat::OnDestroy() { Unhook(unhook_); }

}  // namespace VelquorSDK
