/*
 * Decides whether adverts may be requested, from the player's region and a stored answer. Update
 * has to come first: it sets status_ from both, and a form opens only when that status is
 * Required. The form's button leads to Answer, which stores the choice and moves the status to
 * Obtained. Results go back through Deliver, which posts them to the scheduler, so no callback
 * runs inside the call that asked.
 */
#include "platform/ConsentService.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "platform/EventSink.h"
#include "platform/ServiceDialog.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {

constexpr int kConsented = 1;
constexpr int kRefused = 2;

const AdNetworkSettings& Settings() { return ServiceSettings::Current().adNetwork; }

const char* kFormTitle = "Your privacy matters";
const char* kFormBody =
    "Merge Fight and our advert partners\n"
    "would like to use data from this device\n"
    "to show adverts that suit you and to\n"
    "measure them. You can change your\n"
    "mind at any time in the settings.";

}  // namespace

ConsentService& ConsentService::Instance() { return engine::Runtime::Current().Global<ConsentService>(); }

bool ConsentService::InEea() const {
  // A debug geography other than Disabled overrides the region of the settings, in either
  // direction.
  if (request_.debugSettings && request_.debugSettings->geography != DebugGeography::Disabled) {
    return request_.debugSettings->geography == DebugGeography::EEA;
  }
  return Settings().consentRegion == "EEA";
}

int ConsentService::StoredAnswer() const { return engine::Preferences::GetInt(ANSWER_KEY, 0); }

void ConsentService::Update(const ConsentRequestParameters& request, ConsentCallback onUpdated) {
  calls_.push_back("Update");
  // Stored before the status is worked out, because InEea reads the debug geography from it.
  request_ = request;
  // A failed update leaves status_ and updated_ alone, so the result of an earlier good update
  // still counts.
  if (Settings().consentUpdateFails) {
    Deliver("consent_info_update_failed", FormError{1, "the consent information could not be updated"},
            std::move(onUpdated));
    return;
  }
  updated_ = true;
  // The region is tested first: outside the EEA a stored refusal has no effect and adverts stay
  // allowed.
  status_ = !InEea() ? ConsentStatus::NotRequired
                     : StoredAnswer() != 0 ? ConsentStatus::Obtained : ConsentStatus::Required;
  Deliver("consent_info_updated", std::nullopt, std::move(onUpdated));
}

bool ConsentService::CanRequestAds() const {
  // Obtained means only that the player has answered. A stored 2 gives Obtained too but allows no
  // adverts, hence the second look at the answer.
  return status_ == ConsentStatus::NotRequired || (status_ == ConsentStatus::Obtained && StoredAnswer() == kConsented);
}

void ConsentService::Reset() {
  calls_.push_back("Reset");
  engine::Preferences::DeleteKey(ANSWER_KEY);
  engine::Preferences::Save();
  status_ = ConsentStatus::Unknown;
  updated_ = false;
}

void ConsentService::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
  calls_.push_back("LoadAndShowConsentFormIfRequired");
  if (!updated_ || status_ != ConsentStatus::Required) {
    Deliver("consent_form_not_required", std::nullopt, std::move(onDismissed));
    return;
  }
  if (Settings().consentFormFails) {
    Deliver("consent_form_failed", FormError{2, "the consent form could not be loaded"}, std::move(onDismissed));
    return;
  }
  if (form_) return;  // one form at a time; its answer goes to the first caller
  ServiceDialog::Setup setup{kFormTitle, kFormBody, {CONSENT_BUTTON, REFUSE_BUTTON}};
  form_ = ServiceDialog::Open("ConsentForm", setup, [this, onDismissed](int choice) {
    // Choice 0 is the first button in the setup, CONSENT_BUTTON; other choices count as a refusal.
    Answer(choice == 0, onDismissed);
  });
  SentEvent shown{"consent", "consent_form_shown"};
  EventSink::Append(shown);
  const std::string& automatic = Settings().consentAnswer;
  if (automatic == "consent" || automatic == "refuse") {
    const bool consent = automatic == "consent";
    engine::Runtime::Current().scheduler().Post(
        [this, consent] {
          // The form is looked up when the delay ends. If the player has answered by then, Answer
          // has reset form_ and nothing is pressed.
          if (ServiceDialog* form = form_.get()) form->Press(consent ? 0 : 1);
        },
        Settings().consentLatency);
  }
}

void ConsentService::Answer(bool consent, ConsentCallback onDismissed) {
  if (ServiceDialog* form = form_.get()) form->Close();
  form_.reset();
  engine::Preferences::SetInt(ANSWER_KEY, consent ? kConsented : kRefused);
  engine::Preferences::Save();
  status_ = ConsentStatus::Obtained;
  Deliver(consent ? "consent_given" : "consent_refused", std::nullopt, std::move(onDismissed));
}

ServiceDialog* ConsentService::Form() const { return form_.get(); }

void ConsentService::Deliver(const std::string& event, std::optional<FormError> error, ConsentCallback callback) const {
  // The lambda owns copies of its data because it runs after this call has returned. A negative
  // latency is taken as 0.
  engine::Runtime::Current().scheduler().Post(
      [event, error, callback = std::move(callback)] {
        SentEvent sent{"consent", event};
        if (error) sent.params["error"] = error->Message;
        EventSink::Append(sent);
        if (callback) callback(error);
      },
      Settings().consentLatency > 0 ? Settings().consentLatency : 0);
}

}  // namespace platform
