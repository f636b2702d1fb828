#pragma once
// The analytics and remote-configuration side of the SDK layer. Its object
// lives for the whole run (it keeps itself across the scene load): every
// remote-config read and every analytics event goes through Instance().
//
// Before its first frame it loads the defaults table and asks the analytics
// client to check its dependencies. When they are available it sends the
// events queued meanwhile (in order of sending), hands the client the
// default {"draw_theme": 1}, sets a 30-minute session timeout and starts the
// fetch cycle, then starts the session markers and raises
// onAnalyticsInitSuccess. The fetch cycle: fetch; when that fetch faulted,
// OnRemoteConfigFetched(false); then fetch again, activate, and write every
// row of the table into the preference store, then
// OnRemoteConfigFetched(true). A key without a remote value takes the
// client's empty value. A number row stores the value truncated toward zero;
// one beyond the 32-bit range is stored saturated and text that is no number
// as 0, each with a warning; a boolean row stores text that is no boolean as
// false, with a warning. When the dependencies are not available nothing of
// this happens in the run and events stay queued.
//
// At creation it connects the battle to the typed reads ("level_data") and
// to the event sink.
//
// Session markers: "session_2m", "_5m", "_10m", "_15m", "_20m", "_30m" after
// that many minutes of game time from the start, once per launch each; they
// stand still while the time scale is 0.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "framework/core/VQ_Singleton.h"
#include "platform/AnalyticsClient.h"
#include "services/sdk/VQ_RemoteConfig.h"

namespace VelquorSDK {

class AnalyticsManager : public VQ_Singleton<AnalyticsManager> {
 public:
  std::optional<platform::AnalyticsClient::App> app;
  // Event names sent before the client started, in order of sending.
  std::vector<std::string> _listTempEvent;
  std::shared_ptr<const VQ_RemoteConfig> _remoteConfigData;

  // False until the analytics client has been started.
  static bool IsReady();
  // Raised once, when the analytics client has been started.
  static engine::Event<>& onAnalyticsInitSuccess();
  // True once the rows have been written; false when the first fetch faulted.
  static engine::Event<bool>& OnRemoteConfigFetched();

  // The first row of the table with this key, or nullptr.
  const RemoteConfigData* GetRemoteConfigData(const std::string& key) const;
  // Sends the event once the client has started; queues it before.
  void LogEvent(const std::string& name);
  // Starts a fetch cycle.
  void FetchRemoteData();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitRemoteConfigData();
  void InitAnalytics();
  void LogSession();
  engine::Routine DelayForSession(float minutes, std::string name);
  void FetchDataAsync();
  void FetchComplete(const engine::Task<void>& task);
  void GetRemoteConfig();
  void WriteRows();
};

}  // namespace VelquorSDK
