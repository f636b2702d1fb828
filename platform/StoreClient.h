#pragma once
// Our stand-in for the store's in-app services, shaped like the outside
// SDK: the in-app update (the update information, then an immediate update
// that the store's own screen takes over) and the in-app review.
//
//  - Asking for the update information answers after StoreSettings::latency
//    with the information or an error ("Settings/services" say which, and
//    whether an update is available and the immediate type allowed).
//  - An immediate update puts up a blocking panel that says an update is
//    required, with one button; its tap ends the update request with the
//    scripted outcome (StoreSettings::updateOutcome): Accepted leaves the
//    panel up, telling that the store is updating; Canceled or Failed takes
//    it down.
//  - The review flow: asking for it answers with a review ticket (or an
//    error); launching it puts up a small review panel ("Rate Merge Fight",
//    five stars, "Not now"), and the launch completes when the player taps.
// Every answer arrives on a later frame at the routine step and is written to
// the event record as service "store". Tests read back every call received.
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace platform {

class ServiceDialog;

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
enum class AppUpdateType { Flexible, Immediate };
enum class AppUpdateErrorCode { NoError, ErrorApiNotAvailable, ErrorUpdateCanceled, ErrorUpdateFailed };
const char* ToString(AppUpdateErrorCode code);

struct AppUpdateOptions {
  AppUpdateType type = AppUpdateType::Immediate;
  static AppUpdateOptions ImmediateAppUpdateOptions() { return {AppUpdateType::Immediate}; }
};

struct AppUpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  bool immediateAllowed = false;
  bool flexibleAllowed = false;
  bool IsUpdateTypeAllowed(const AppUpdateOptions& options) const {
    return options.type == AppUpdateType::Immediate ? immediateAllowed : flexibleAllowed;
  }
};

// The end of an asynchronous store request: an error code, and on success
// the result.
template <class T>
struct StoreResult {
  AppUpdateErrorCode Error = AppUpdateErrorCode::NoError;
  T Result{};
  bool IsSuccessful() const { return Error == AppUpdateErrorCode::NoError; }
};

struct ReviewInfo {
  int ticket = 0;
};

class StoreClient {
 public:
  static constexpr const char* UPDATE_BUTTON = "Update";
  static constexpr const char* REVIEW_LATER_BUTTON = "Not now";

  // This run's client.
  static StoreClient& Instance();

  // ---- in-app update ----
  engine::Task<StoreResult<AppUpdateInfo>> GetAppUpdateInfo();
  engine::Task<AppUpdateErrorCode> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options);

  // ---- in-app review ----
  engine::Task<StoreResult<ReviewInfo>> RequestReviewFlow();
  // Completes once the player has tapped the panel: a star (1 to 5) or
  // "Not now"; it never tells which, as the store does not.
  engine::Task<AppUpdateErrorCode> LaunchReviewFlow(const ReviewInfo& info);

  // Makes this client the run's review service (ReviewFlow), the one the
  // rating prompt asks.
  static void ProvideReviewFlow();

  // ---- for tests ----
  ServiceDialog* UpdatePanel() const { return updatePanel_.get(); }
  ServiceDialog* ReviewPanel() const { return reviewPanel_.get(); }
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
  engine::Ref<ServiceDialog> updatePanel_;
  engine::Ref<ServiceDialog> reviewPanel_;
  int nextTicket_ = 1;
};

}  // namespace platform
