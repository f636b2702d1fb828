#pragma once
// The consent step over the ad network's consent service. Its object keeps
// itself across the scene load.
//
// InitConsent(callback, pause, resume): the consent information is updated
// (in debug, with the test devices and the EEA as the region; never tagged as
// under the age of consent). An update that fails calls `callback` at once,
// with the game left running. Otherwise `pause` runs, the form is loaded and
// shown if it is needed, and once it is dismissed (or was not needed)
// `resume` runs; then `callback` runs only when the form step reported an
// error or the service lets adverts be requested. A player who refuses gets
// no callback: adverts stay off for the run.
//
// Before `callback`, the outcome goes to the mediation layer, which passes
// it on when it starts: consent given by the player's answer or by a region
// that needs none; none after a failed update or form.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace VelquorSDK {

class ConsentManager : public engine::Component {
 public:
  using Action = std::function<void()>;

  // ---- scene data ----
  bool _isDebug = false;
  std::vector<std::string> _testDeviceIds;

  // The manager of the run, or nullptr.
  static ConsentManager* Instance();
  // Read and written by nothing.
  static bool IsDoneConsent;

  void InitConsent(Action callback, Action pauseFunc, Action resumeFunc);
  void PauseGame();
  void ResumeGame();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnConsentInfoUpdated(bool failed);
  void OnFormDismissed(bool failed);
  void ReportOutcome();

  Action _callback;
  Action _pauseFunc;
  Action _resumeFunc;
};

}  // namespace VelquorSDK
