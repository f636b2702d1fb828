#pragma once
// What the two full-screen formats (Interstitials, Rewarded) share: a list
// of advert unit ids by tier, index 0 the highest-paying, loaded one tier at
// a time. A failed load falls back to the next tier; after the lowest it
// waits 2, 4, 8, 16, 32, 64, 64 ... seconds of game time and starts again
// from the top. A successful load, or a closed advert, clears the count of
// failed rounds. Show requests look only at the current tier.
//
// Each format has at most one pending request, answered once through its
// one-shot answer: InvokeCallBack takes the answer out before it calls it,
// so an answer that makes a new request neither loses it nor runs twice.
//
// Logs go through the SDK layer's log, the format's tag ("[Interstitials]"
// or "[Rewarded]") first.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace platform {
class MediationClient;
}

namespace VelquorSDK {

class MediationManager;

class TieredAdFormat : public engine::Component {
 public:
  static constexpr int kMaxBackOffExponent = 6;

  const std::vector<std::string>& TierIds() const { return _tierIds; }
  int CurrentTierIndex() const { return _currentTierIndex; }
  int RetryAttempt() const { return _retryAttempt; }
  bool IsInit() const { return _isInit; }
  bool HasPendingCallBack() const { return static_cast<bool>(_callBack); }

  // Starts again from the top tier (run after the back-off).
  void ResetToHighAndLoad();
  // Answers the pending request, if any.
  void InvokeCallBack(bool success);

 protected:
  explicit TieredAdFormat(const char* tag) : tag_(tag) {}

  // Takes the tier list of the platform; false, and the format stays
  // uninitialised, when the list is empty or holds an empty id.
  bool TakeTiers(const std::vector<std::string>& ids);
  // The ids joined by ", ".
  std::string TierList() const;
  // The id of the current tier; "" when there is none.
  std::string CurrentTierId() const;
  void LoadCurrentTier();
  void OnTierLoaded(const std::string& adUnitId);
  void OnTierLoadFailed(const std::string& adUnitId, const std::string& message);
  void LogTagged(const std::string& text) const;
  void ToggleIsShowingAds(bool isShowing) const;
  static platform::MediationClient& Client();

  virtual void RequestLoad(const std::string& adUnitId) = 0;
  virtual const char* LoadedAttributionEvent() const = 0;

  void OnDestroy() override;

  std::vector<std::string> _tierIds;
  int _currentTierIndex = 0;
  int _retryAttempt = 0;
  std::function<void(bool)> _callBack;
  bool _isInit = false;
  std::vector<std::function<void()>> unhook_;

 private:
  const char* tag_;
};

}  // namespace VelquorSDK
