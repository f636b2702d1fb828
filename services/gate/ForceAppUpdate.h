#pragma once
// The forced update: when the consent gate opens and "enable_force_update"
// is on, the app's version is compared with the remote minimum
// "version_force_update" (see AppVersion); an older app asks the store for
// its update information and, when an update is available and the
// immediate type allowed, starts the immediate update, whose screen takes
// over. A text on either side that is no version asks for nothing (logged);
// failures of the store end the check quietly. At most once per run.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "platform/StoreClient.h"
#include "services/gate/CheckQC.h"

namespace InAppUpdate {

class ForceAppUpdate : public engine::Component {
 public:
  static constexpr const char* REMOTE_ENABLE_FORCE_UPDATE = "enable_force_update";
  static constexpr const char* REMOTE_VERSION_FORCE_UPDATE = "version_force_update";

  // ---- scene data ----
  engine::Ref<VelquorSDK::CheckQC> checkQc;

  // The store's update manager, made on first use.
  platform::StoreClient* appUpdateManager = nullptr;

  // The remote version is newer than the app's; false when either is no
  // version.
  static bool RemoteIsNewer(const std::string& appVersion, const std::string& remoteVersion);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Check();
  engine::Routine CheckForUpdate();
  engine::Routine ImmediateUpdateIE(platform::AppUpdateInfo info);

  engine::ListenerToken fetchedToken_ = 0;
  engine::Ref<VelquorSDK::CheckQC> listened_;
};

}  // namespace InAppUpdate
