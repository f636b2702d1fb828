/*
 * Holds the adverts back until the remote configuration has answered and the consent step has let
 * them through. Awake subscribes to the fetch result; the first result leads through CheckQCState
 * to the consent manager, whose callback reaches OnConsentDone, where the advert layers are
 * started. The stored "hien_qc" is read only at that last step, so values written by the fetch are
 * already in effect.
 */
#include "services/gate/CheckQC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "services/gate/ConsentManager.h"
#include "services/sdk/AnalyticsManager.h"
#include "services/sdk/AppOpenAdManager.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/VQ_Data.h"

namespace VelquorSDK {
namespace {

struct GateState {
  engine::Ref<CheckQC> instance;
};

GateState& State() { return engine::Runtime::Current().Global<GateState>(); }

}  // namespace

CheckQC* CheckQC::Instance() { return State().instance.get(); }

void CheckQC::Awake() {
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  State().instance = engine::Ref<CheckQC>(this);
  // Seeds the switch once per install; later launches keep the stored value, whatever the scene's
  // flag says.
  if (engine::Preferences::GetInt(REMOTE_CHECK_QC, 0) != 1) {
    engine::Preferences::SetInt(HIEN_QC, _isEnableQC ? 1 : 0);
    engine::Preferences::SetInt(REMOTE_CHECK_QC, 1);
  }
  fetchedToken_ = AnalyticsManager::OnRemoteConfigFetched().Add([this](bool ok) { OnRemoteConfigFetched(ok); });
  listening_ = true;
  _isAndroidPlatform = true;
}

// The flag keeps the listener from being removed twice, since the first fetch result has usually
// removed it already. The instance is cleared only if it is still this object, so a later gate
// stays registered.
void CheckQC::OnDestroy() {
  if (listening_) AnalyticsManager::OnRemoteConfigFetched().Remove(fetchedToken_);
  listening_ = false;
  if (State().instance.get() == this) State().instance.reset();
}

bool CheckQC::CheckCondition() const { return _isAndroidPlatform ? VQ_Data::GetBoolData(HIEN_QC) : true; }

// A failed fetch raises false and may still be followed by true once the rows are written.
// Unsubscribing here keeps that second result from running the consent step again.
void CheckQC::OnRemoteConfigFetched(bool isSuccess) {
  // Only the first result of the run counts, true or false.
  if (listening_) AnalyticsManager::OnRemoteConfigFetched().Remove(fetchedToken_);
  listening_ = false;
  engine::Log::Info(std::string("Check QC: remote config fetched, success ") + (isSuccess ? "true" : "false"));
  CheckQCState();
}

void CheckQC::CheckQCState() {
  ConsentManager* consent = ConsentManager::Instance();
  if (!consent) {
    engine::Log::Error("Check QC: there is no consent manager; the adverts stay off");
    return;
  }
  // The consent answer may come after this object is gone, so the callback holds a checked
  // reference instead of a bare pointer.
  engine::Ref<CheckQC> self(this);
  consent->InitConsent(
      [self] {
        if (CheckQC* gate = self.get()) gate->OnConsentDone();
      },
      [] { engine::Time::SetTimeScale(0); }, [] { engine::Time::SetTimeScale(1); });
}

void CheckQC::OnConsentDone() {
  // With the switch off OnConfigFetched is not raised either, so its listeners, the forced update
  // among them, do not run.
  if (!CheckCondition()) {
    engine::Log::Info("Check QC Done, value f");
    return;
  }
  if (Scripts::AppOpenAdManager* appOpen = Scripts::AppOpenAdManager::Instance()) appOpen->Init();
  if (MediationManager* mediation = MediationManager::Instance()) mediation->Init();
  OnConfigFetched.Invoke();
  engine::Log::Info("Check QC Done, value t");
}

}  // namespace VelquorSDK
