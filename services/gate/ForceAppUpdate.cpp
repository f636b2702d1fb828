/*
 * Checks the app's version against the remote one when the gate opens and, for an older app, leads
 * the player into the store's immediate update. Awake hooks Check to the gate's event; Check
 * decides from the configuration alone, and two coroutines in turn then query the store and start
 * the update. Every failure on the way simply ends the check and the app runs on.
 */
#include "services/gate/ForceAppUpdate.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "services/gate/AppVersion.h"
#include "services/sdk/VQ_Data.h"

namespace InAppUpdate {

bool ForceAppUpdate::RemoteIsNewer(const std::string& appVersion, const std::string& remoteVersion) {
  const auto app = AppVersion::Parse(appVersion);
  const auto remote = AppVersion::Parse(remoteVersion);
  if (!app || !remote) {
    // When both texts are unreadable, the warning names the app's.
    engine::Log::Warning("Force update: \"" + (app ? remoteVersion : appVersion) +
                         "\" is no version of dotted numbers; no update is asked for");
    return false;
  }
  // Compares number by number from the left, so 1.10.0 is newer than 1.9.5, which a comparison of
  // the texts would get wrong. Equal versions ask for no update.
  return *remote > *app;
}

void ForceAppUpdate::Awake() {
  if (VelquorSDK::CheckQC* gate = checkQc.get()) {
    // Remembers the gate that was subscribed to, so OnDestroy removes the token from that one even
    // if checkQc has been changed since.
    listened_ = gate;
    fetchedToken_ = gate->OnConfigFetched.Add([this] { Check(); });
  }
}

void ForceAppUpdate::OnDestroy() {
  if (VelquorSDK::CheckQC* gate = listened_.get()) gate->OnConfigFetched.Remove(fetchedToken_);
}

void ForceAppUpdate::Check() {
  if (!VelquorSDK::VQ_Data::GetBoolData(REMOTE_ENABLE_FORCE_UPDATE)) return;
  if (!RemoteIsNewer(engine::Application::version(), VelquorSDK::VQ_Data::GetStringData(REMOTE_VERSION_FORCE_UPDATE))) {
    return;
  }
  StartCoroutine(CheckForUpdate());
}

engine::Routine ForceAppUpdate::CheckForUpdate() {
  // A client set beforehand is kept. ImmediateUpdateIE uses the pointer unchecked and relies on
  // this coroutine having run first.
  if (!appUpdateManager) appUpdateManager = &platform::StoreClient::Instance();
  engine::Task<platform::StoreResult<platform::AppUpdateInfo>> request = appUpdateManager->GetAppUpdateInfo();
  platform::StoreResult<platform::AppUpdateInfo> result;
  try {
    // A failed request throws here, while a request that completed with an error is caught by the
    // IsSuccessful check below.
    result = co_await request;
  } catch (const std::exception&) {
    co_return;
  }
  if (!result.IsSuccessful()) co_return;
  const auto immediate = platform::AppUpdateOptions::ImmediateAppUpdateOptions();
  if (result.Result.availability == platform::UpdateAvailability::UpdateAvailable &&
      result.Result.IsUpdateTypeAllowed(immediate)) {
    StartCoroutine(ImmediateUpdateIE(result.Result));
  }
}

// Takes the information by value, because the coroutine that starts this one ends, and its result
// with it, while the update is still running.
engine::Routine ForceAppUpdate::ImmediateUpdateIE(platform::AppUpdateInfo info) {
  engine::Task<platform::AppUpdateErrorCode> update =
      appUpdateManager->StartUpdate(info, platform::AppUpdateOptions::ImmediateAppUpdateOptions());
  try {
    co_await update;
  } catch (const std::exception&) {
  }
}

}  // namespace InAppUpdate
