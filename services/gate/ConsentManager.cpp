/*
 * Runs the consent dialogue as a chain of service callbacks: update the information, show the form
 * if needed, then report and continue. InitConsent stores the three actions that the later steps
 * call, so a second call replaces those of the first. Each callback holds a checked reference and
 * does nothing once the manager is destroyed.
 */
#include "services/gate/ConsentManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "platform/ConsentService.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
namespace {

struct ConsentState {
  engine::Ref<ConsentManager> instance;
};

ConsentState& State() { return engine::Runtime::Current().Global<ConsentState>(); }

platform::ConsentService& Service() { return platform::ConsentService::Instance(); }

}  // namespace

bool ConsentManager::IsDoneConsent = false;

ConsentManager* ConsentManager::Instance() { return State().instance.get(); }

void ConsentManager::Awake() {
  State().instance = engine::Ref<ConsentManager>(this);
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void ConsentManager::OnDestroy() {
  // Only the registered manager clears the slot; destroying another one leaves it alone.
  if (State().instance.get() == this) State().instance.reset();
}

void ConsentManager::InitConsent(Action callback, Action pauseFunc, Action resumeFunc) {
  VQ_Utils::Log("Consent: start", engine::LogLevel::Info);
  // Stored before the service is asked, because its answer leads to code that calls them.
  _callback = std::move(callback);
  _pauseFunc = std::move(pauseFunc);
  _resumeFunc = std::move(resumeFunc);

  platform::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  if (_isDebug) {
    request.debugSettings = platform::ConsentDebugSettings{platform::DebugGeography::EEA, _testDeviceIds};
  }
  engine::Ref<ConsentManager> self(this);
  Service().Update(request, [self](std::optional<platform::FormError> error) {
    if (ConsentManager* manager = self.get()) manager->OnConsentInfoUpdated(error.has_value());
  });
}

void ConsentManager::OnConsentInfoUpdated(bool failed) {
  if (failed) {
    VQ_Utils::Log("Consent: the consent information could not be updated", engine::LogLevel::Warning);
    // Reported before the callback, since the callback can start the mediation layer, which needs
    // the outcome by then. The game was not paused yet, so there is nothing to resume.
    ReportOutcome();
    if (_callback) _callback();
    return;
  }
  // Pausing comes before the load, so the game also stands still while the form is being fetched,
  // and when none turns out to be needed.
  PauseGame();
  engine::Ref<ConsentManager> self(this);
  Service().LoadAndShowConsentFormIfRequired([self](std::optional<platform::FormError> error) {
    if (ConsentManager* manager = self.get()) manager->OnFormDismissed(error.has_value());
  });
}

void ConsentManager::OnFormDismissed(bool failed) {
  // Resumes before any branch is taken; otherwise a refusal, which returns early, would leave the
  // game paused.
  ResumeGame();
  if (failed) VQ_Utils::Log("Consent: the consent form reported an error", engine::LogLevel::Warning);
  // The service is asked only when the form step succeeded. An error skips this check and goes on
  // to the callback, so a broken form does not block the steps after it.
  if (!failed && !Service().CanRequestAds()) {
    VQ_Utils::Log("Consent: adverts may not be requested", engine::LogLevel::Info);
    return;
  }
  ReportOutcome();
  if (_callback) _callback();
}

void ConsentManager::ReportOutcome() {
  // Consent is given only by an answer, or by a region that asks for none;
  // an update or a form that failed gives none.
  MediationManager::SetUserConsent(Service().CanRequestAds());
}

void ConsentManager::PauseGame() {
  if (_pauseFunc) _pauseFunc();
}

void ConsentManager::ResumeGame() {
  if (_resumeFunc) _resumeFunc();
}

}  // namespace VelquorSDK
