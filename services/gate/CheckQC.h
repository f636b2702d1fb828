#pragma once
// The consent and remote-configuration gate. Its object keeps itself across
// the scene load. Adverts do not start with the app: the gate waits for the
// first result of the remote-configuration fetch of this run (also the
// false one of a failed first fetch), runs the consent step with the game's
// time scale at 0 while the form is up, and then, only when the consent step
// lets it and "hien_qc" is on, starts the app-open adverts and the mediation
// layer, in that order, and raises OnConfigFetched once.
//
// On the first launch ("remote_check_qc" not 1) "hien_qc" is first set from
// _isEnableQC, so a fetch that fails on a fresh install decides by the scene's
// flag. When the analytics client cannot start, no fetch result comes and
// the gate stays shut for the run.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace VelquorSDK {

class CheckQC : public engine::Component {
 public:
  static constexpr const char* REMOTE_CHECK_QC = "remote_check_qc";
  static constexpr const char* HIEN_QC = "hien_qc";

  // The gate of the run, or nullptr.
  static CheckQC* Instance();

  // ---- scene data ----
  bool _isEnableQC = false;

  bool _isAndroidPlatform = true;
  // Raised once the consent step is done and the adverts have been started.
  engine::Event<> OnConfigFetched;

  // "hien_qc" when _isAndroidPlatform, else true.
  bool CheckCondition() const;
  void OnRemoteConfigFetched(bool isSuccess);
  void CheckQCState();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnConsentDone();

  engine::ListenerToken fetchedToken_ = 0;
  bool listening_ = false;
};

}  // namespace VelquorSDK
