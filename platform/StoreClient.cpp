/*
 * Plays the store's part for app updates and in-app reviews, with outcomes taken from the store
 * settings. Each operation notes its call, then either waits the configured latency or opens a
 * dialog and waits for a tap, and writes most results to the event record. ProvideReviewFlow
 * connects the review half to ReviewFlow, with two adapters that turn error codes into names. The
 * update and review panels are remembered in the client, and while one exists a second request of
 * its kind is refused.
 */
#include "platform/StoreClient.h"

#include "engine/core/Runtime.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/core/TaskWaits.h"
#include "platform/EventSink.h"
#include "platform/ReviewFlow.h"
#include "platform/ServiceDialog.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {

const StoreSettings& Settings() { return ServiceSettings::Current().store; }

// A negative latency counts as 0.
float Latency() { return Settings().latency > 0 ? Settings().latency : 0; }

// The store's answer time. Each wait is a named task before its co_await:
// g++ 12 destroys the temporaries of a co_await operand twice.
engine::Task<> Answering() { return engine::DelayRealtime(Latency()); }

void Record(const std::string& event, const std::string& detail = "") {
  SentEvent sent{"store", event};
  if (!detail.empty()) sent.params["detail"] = detail;
  EventSink::Append(sent);
}

// Texts other than "Canceled" and "Failed" count as success, the empty one included.
AppUpdateErrorCode Outcome(const std::string& text) {
  if (text == "Canceled") return AppUpdateErrorCode::ErrorUpdateCanceled;
  if (text == "Failed") return AppUpdateErrorCode::ErrorUpdateFailed;
  return AppUpdateErrorCode::NoError;
}

engine::Task<ReviewFlow::Requested> RequestThroughStore() {
  engine::Task<StoreResult<ReviewInfo>> request = StoreClient::Instance().RequestReviewFlow();
  const StoreResult<ReviewInfo> result = co_await request;
  // ReviewFlow reads an empty name as success, so NoError must not go through ToString, which
  // would return "NoError".
  if (!result.IsSuccessful()) co_return ReviewFlow::Requested{ToString(result.Error), {}};
  co_return ReviewFlow::Requested{"", {result.Result.ticket}};
}

// Takes the info by value: the coroutine keeps its own copy, whereas a reference could dangle once
// the caller's object is gone.
engine::Task<std::string> LaunchThroughStore(ReviewFlow::Info info) {
  engine::Task<AppUpdateErrorCode> launch = StoreClient::Instance().LaunchReviewFlow(ReviewInfo{info.ticket});
  const AppUpdateErrorCode code = co_await launch;
  co_return code == AppUpdateErrorCode::NoError ? std::string() : std::string(ToString(code));
}

}  // namespace

// Affects only the current run; until it is called, ReviewFlow answers that the service is not
// available, unless something else was installed.
void StoreClient::ProvideReviewFlow() {
  ReviewFlow::Use([] { return RequestThroughStore(); },
                  [](const ReviewFlow::Info& info) { return LaunchThroughStore(info); });
}

const char* ToString(AppUpdateErrorCode code) {
  switch (code) {
    case AppUpdateErrorCode::NoError: return "NoError";
    case AppUpdateErrorCode::ErrorApiNotAvailable: return "ErrorApiNotAvailable";
    case AppUpdateErrorCode::ErrorUpdateCanceled: return "ErrorUpdateCanceled";
    case AppUpdateErrorCode::ErrorUpdateFailed: return "ErrorUpdateFailed";
  }
  return "ErrorApiNotAvailable";
}

StoreClient& StoreClient::Instance() { return engine::Runtime::Current().Global<StoreClient>(); }

engine::Task<StoreResult<AppUpdateInfo>> StoreClient::GetAppUpdateInfo() {
  calls_.push_back("GetAppUpdateInfo");
  engine::Task<> answering = Answering();
  co_await answering;
  StoreResult<AppUpdateInfo> result;
  if (Settings().updateInfoFails) {
    result.Error = AppUpdateErrorCode::ErrorApiNotAvailable;
    Record("update_info_failed");
    co_return result;
  }
  result.Result.availability =
      Settings().updateAvailable ? UpdateAvailability::UpdateAvailable : UpdateAvailability::UpdateNotAvailable;
  // Without an available update neither type is allowed, whatever immediateAllowed says.
  result.Result.immediateAllowed = Settings().updateAvailable && Settings().immediateAllowed;
  result.Result.flexibleAllowed = Settings().updateAvailable;
  Record("update_info", Settings().updateAvailable ? "available" : "not available");
  co_return result;
}

engine::Task<AppUpdateErrorCode> StoreClient::StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) {
  calls_.push_back("StartUpdate");
  // Both reference parameters are read here, ahead of this method's waits, and not again
  // afterwards. A panel still open from an earlier update also leads to refusal.
  if (info.availability != UpdateAvailability::UpdateAvailable || !info.IsUpdateTypeAllowed(options) ||
      updatePanel_) {
    engine::Task<> answering = Answering();
  co_await answering;
    Record("update_refused");
    co_return AppUpdateErrorCode::ErrorApiNotAvailable;
  }
  // Only the panel holds the source: a panel that goes unanswered (the run
  // ends) cancels the request instead of keeping it waiting.
  engine::Task<AppUpdateErrorCode> tap;
  {
    engine::TaskCompletionSource<AppUpdateErrorCode> tapped;
    tap = tapped.task();
    ServiceDialog::Setup setup{"Update required",
                               "A new version of Merge Fight is out.\n"
                               "Update now to keep playing.",
                               {UPDATE_BUTTON}};
    // The lambda reads updateOutcome when the button is tapped, so a change made while the panel
    // is open still counts.
    updatePanel_ = ServiceDialog::Open("UpdatePanel", setup, [tapped](int) mutable {
      tapped.TrySetResult(Outcome(Settings().updateOutcome));
    });
  }
  Record("update_panel_shown");
  const AppUpdateErrorCode outcome = co_await tap;
  Record("update_result", ToString(outcome));
  // The panel may have been destroyed during the wait, hence the fresh look through the reference.
  if (ServiceDialog* panel = updatePanel_.get()) {
    if (outcome == AppUpdateErrorCode::NoError) {
      // An accepted update leaves the panel up without buttons, and further StartUpdate calls are
      // refused while it exists. The other outcomes close it and clear the reference, so the
      // player can be asked again.
      panel->Change("The store is updating Merge Fight.\nThe game restarts when it is done.", {});
    } else {
      panel->Close();
      updatePanel_.reset();
    }
  }
  co_return outcome;
}

engine::Task<StoreResult<ReviewInfo>> StoreClient::RequestReviewFlow() {
  calls_.push_back("RequestReviewFlow");
  engine::Task<> answering = Answering();
  co_await answering;
  StoreResult<ReviewInfo> result;
  if (Settings().reviewFails) {
    result.Error = AppUpdateErrorCode::ErrorApiNotAvailable;
    Record("review_flow_failed");
    co_return result;
  }
  // Tickets are handed out only on success, and each call takes the next number.
  result.Result.ticket = nextTicket_++;
  Record("review_flow_ready");
  co_return result;
}

engine::Task<AppUpdateErrorCode> StoreClient::LaunchReviewFlow(const ReviewInfo& info) {
  calls_.push_back("LaunchReviewFlow");
  // Turns away a ticket that was not granted, such as the 0 of a default ReviewFlow::Info, and a
  // launch while the review panel is open.
  if (info.ticket <= 0 || reviewPanel_) {
    engine::Task<> answering = Answering();
  co_await answering;
    co_return AppUpdateErrorCode::ErrorApiNotAvailable;
  }
  // As in StartUpdate, the inner scope leaves the panel's lambda as the only holder of the source,
  // so a panel that vanishes unanswered cancels this wait.
  engine::Task<int> tap;
  {
    engine::TaskCompletionSource<int> tapped;
    tap = tapped.task();
    ServiceDialog::Setup setup{"Enjoying Merge Fight?", "Tap a star to rate it on the store.",
                               {"5 stars", "4 stars", "3 stars", "2 stars", "1 star", REVIEW_LATER_BUTTON}};
    reviewPanel_ =
        ServiceDialog::Open("ReviewPanel", setup, [tapped](int choice) mutable { tapped.TrySetResult(choice); });
  }
  Record("review_panel_shown");
  const int choice = co_await tap;
  // The choice is the button index, counted from five stars down: index 0 records 5 and index 4
  // records 1. Index 5 is the later button and carries no rating.
  Record(choice < 5 ? "review_rated" : "review_later", choice < 5 ? std::to_string(5 - choice) : "");
  if (ServiceDialog* panel = reviewPanel_.get()) panel->Close();
  reviewPanel_.reset();
  // Putting the review off also ends with NoError, so the caller can't tell it from a rating; only
  // the event record shows the difference.
  co_return AppUpdateErrorCode::NoError;
}

}  // namespace platform
