#pragma once
// Our stand-in for the ad network's user-consent service, shaped like the
// outside SDK: the consent information is updated for a request, then the
// form is loaded and shown if the player's region needs one and the player
// has not answered it yet, then the service tells whether adverts may be
// requested.
//
// The form is a real dialog on the advert overlay with two buttons,
// "Consent" and "Do not consent" (ServiceDialog). The player's answer is
// kept in the preference store under ANSWER_KEY, flushed at once, so a later
// run asks nothing, as the real service does. Consent (or a region that
// needs no form) allows adverts; a refusal does not.
//
// Every callback arrives on a later frame at the routine step, after
// AdNetworkSettings::consentLatency real seconds, and is written to the
// event record as service "consent". Settings "Settings/services" give the
// region, the errors and an answer given by itself (for runs with nobody at
// the screen); tests set them directly and read back the calls received.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace platform {

class ServiceDialog;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
  int ErrorCode = 0;
  std::string Message;
};

using ConsentCallback = std::function<void(std::optional<FormError>)>;

class ConsentService {
 public:
  static constexpr const char* ANSWER_KEY = "velquor_consent_answer";  // 1 consent, 2 refusal
  static constexpr const char* CONSENT_BUTTON = "Consent";
  static constexpr const char* REFUSE_BUTTON = "Do not consent";

  // This run's service.
  static ConsentService& Instance();

  // ---- ConsentInformation ----
  void Update(const ConsentRequestParameters& request, ConsentCallback onUpdated);
  ConsentStatus GetConsentStatus() const { return status_; }
  bool CanRequestAds() const;
  // Forgets the stored answer.
  void Reset();

  // ---- ConsentForm ----
  // Answers at once (on a later frame) when no form is needed or the
  // information has not been updated; otherwise when the player has answered.
  void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed);

  // ---- for tests ----
  // The form on screen, or none.
  ServiceDialog* Form() const;
  // Every call received, in order.
  const std::vector<std::string>& Calls() const { return calls_; }
  const ConsentRequestParameters& LastRequest() const { return request_; }

 private:
  bool InEea() const;
  int StoredAnswer() const;
  void Answer(bool consent, ConsentCallback onDismissed);
  void Deliver(const std::string& event, std::optional<FormError> error, ConsentCallback callback) const;

  std::vector<std::string> calls_;
  ConsentRequestParameters request_;
  bool updated_ = false;
  ConsentStatus status_ = ConsentStatus::Unknown;
  engine::Ref<ServiceDialog> form_;
};

}  // namespace platform
