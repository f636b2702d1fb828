/*
 * Starts the analytics client, sends or queues events and copies the remote configuration into the
 * local preferences. Start checks the dependencies, and only if they are available do the queued
 * events go out, the session timers start and the fetch begin. The fetch runs in two rounds: the
 * first logs its status, the second fetches again, activates and writes each configured row.
 * Listeners of OnRemoteConfigFetched can therefore hear false from the first round and later true
 * from the second. Client callbacks that touch the manager check that it still exists.
 */
#include "services/sdk/AnalyticsManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "game/battle/BattleAnalytics.h"
#include "game/battle/RemoteDataBaked.h"
#include "platform/Continuation.h"
#include "services/sdk/RemoteNumber.h"
#include "services/sdk/SDKManager.h"
#include "services/sdk/VQ_Data.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
namespace {

using engine::LogLevel;
using Type = RemoteConfigData::DATA_TYPE;

// Shared by the static accessors, so others can subscribe or ask for readiness without holding a
// manager, even before one has started.
struct AnalyticsState {
  bool isReady = false;
  engine::Event<> onAnalyticsInitSuccess;
  engine::Event<bool> onRemoteConfigFetched;
};

AnalyticsState& Shared() { return engine::Runtime::Current().Global<AnalyticsState>(); }

platform::AnalyticsClient& Client() { return platform::AnalyticsClient::Instance(); }

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

}  // namespace

bool AnalyticsManager::IsReady() { return Shared().isReady; }

engine::Event<>& AnalyticsManager::onAnalyticsInitSuccess() { return Shared().onAnalyticsInitSuccess; }

engine::Event<bool>& AnalyticsManager::OnRemoteConfigFetched() { return Shared().onRemoteConfigFetched; }

// Returns the first row with this name, or null without a table or a match. The pointer leads into
// the loaded table and is good only as long as that table is.
const RemoteConfigData* AnalyticsManager::GetRemoteConfigData(const std::string& key) const {
  if (!_remoteConfigData) return nullptr;
  for (const auto& row : _remoteConfigData->Data()) {
    if (row.VariableName == key) return &row;
  }
  return nullptr;
}

// Events that arrive before the client is ready wait in order and are sent by InitAnalytics; if
// the dependencies never resolve, they stay queued.
void AnalyticsManager::LogEvent(const std::string& name) {
  if (IsReady()) {
    Client().LogEvent(name);
  } else {
    _listTempEvent.push_back(name);
  }
}

void AnalyticsManager::FetchRemoteData() { FetchDataAsync(); }

void AnalyticsManager::Awake() {
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  // The battle reads the remote level data through the typed reads and
  // sends its events through the SDK layer's sink.
  Game::Battle::RemoteDataBaked::SetRemoteStringSource([](const std::string& key) { return VQ_Data::GetStringData(key); });
  Game::Battle::BattleAnalytics::SetSink([](const std::string& name) { SDKManager::AddTrackingEvent(name); });
}

void AnalyticsManager::Start() {
  // Until the dependency check succeeds, events are queued rather than sent to a client that may
  // not work.
  Shared().isReady = false;
  InitRemoteConfigData();
  engine::Ref<AnalyticsManager> self(this);
  platform::ContinueOnMainThread(Client().CheckAndFixDependenciesAsync(), [self](const auto& task) {
    if (!self) return;
    // A faulted task has no result to read, so it is treated as a missing dependency.
    const auto status = task.IsFaulted() ? platform::DependencyStatus::Missing : task.Result();
    if (status != platform::DependencyStatus::Available) {
      VQ_Utils::Log(std::string("Could not resolve all analytics dependencies: ") + platform::ToString(status),
                    LogLevel::Warning);
      return;
    }
    self->app = Client().DefaultInstance();
    self->InitAnalytics();
    self->LogSession();
    // Raised last, so listeners find the client ready, the early events handed on and the fetch
    // under way.
    onAnalyticsInitSuccess().Invoke();
  });
}

void AnalyticsManager::InitRemoteConfigData() {
  _remoteConfigData = VQ_RemoteConfig::Load();
  if (_remoteConfigData) {
    VQ_Utils::Log("Remote Config setup success");
  } else {
    VQ_Utils::Log("Remote Config not set", LogLevel::Warning);
  }
}

void AnalyticsManager::InitAnalytics() {
  // Set before the queue is emptied; otherwise an event that comes back to LogEvent would be
  // queued again instead of sent.
  Shared().isReady = true;
  // The exchange empties the member first and loops over the old list, so an event queued during
  // the loop cannot disturb it.
  for (const std::string& name : std::exchange(_listTempEvent, {})) SDKManager::AddTrackingEvent(name);
  Client().SetDefaultsAsync({{"draw_theme", "1"}});
  Client().SetSessionTimeoutDuration(30 * 60);
  FetchDataAsync();
}

// All the timers start together and count from this moment: the "5m" one waits 300 s from here,
// not 300 s after the "2m" one.
void AnalyticsManager::LogSession() {
  StartCoroutine(DelayForSession(2, "2m"));
  StartCoroutine(DelayForSession(5, "5m"));
  StartCoroutine(DelayForSession(10, "10m"));
  StartCoroutine(DelayForSession(15, "15m"));
  StartCoroutine(DelayForSession(20, "20m"));
  StartCoroutine(DelayForSession(30, "30m"));
}

// The name is taken by value because the coroutine resumes minutes later, long after the caller's
// temporary string is gone.
engine::Routine AnalyticsManager::DelayForSession(float minutes, std::string name) {
  co_await engine::WaitForSeconds(minutes * 60);
  SDKManager::AddTrackingEvent("session_" + name);
}

void AnalyticsManager::FetchDataAsync() {
  VQ_Utils::Log("Fetching data...");
  engine::Ref<AnalyticsManager> self(this);
  platform::ContinueOnMainThread(Client().FetchAsync(0), [self](const auto& task) {
    if (self) self->FetchComplete(task);
  });
}

// A faulted fetch raises false at once, which lets the consent gate go on without waiting for the
// second round. No status ends the method early: pending, failed and successful fetches all
// continue to GetRemoteConfig.
void AnalyticsManager::FetchComplete(const engine::Task<void>& task) {
  if (task.IsFaulted()) OnRemoteConfigFetched().Invoke(false);
  const platform::ConfigInfo& info = Client().Info();
  switch (info.lastFetchStatus) {
    case platform::LastFetchStatus::Pending:
      VQ_Utils::Log("Latest Fetch call still pending.");
      break;
    case platform::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled) {
        VQ_Utils::Log("Fetch throttled until " + Seconds(info.throttledEndTime), LogLevel::Warning);
      } else {
        VQ_Utils::Log("Fetch failed for unknown reason", LogLevel::Warning);
      }
      break;
    case platform::LastFetchStatus::Success: {
      // Copied out because info refers to the client's own data, which may have changed by the
      // time the activation finishes.
      const double fetchTime = info.fetchTime;
      platform::ContinueOnMainThread(Client().ActivateAsync(), [fetchTime](const auto&) {
        VQ_Utils::Log("Remote data loaded and ready (last fetch time " + Seconds(fetchTime) + ").");
      });
      break;
    }
  }
  GetRemoteConfig();
}

// Neither continuation looks at how its task ended, so the rows are written even after a failed
// fetch, from whatever values the client then holds. Writing waits for the activation started
// here, not for the one in FetchComplete.
void AnalyticsManager::GetRemoteConfig() {
  VQ_Utils::Log("==========> Get Remote Config");
  engine::Ref<AnalyticsManager> self(this);
  platform::ContinueOnMainThread(Client().FetchAsync(0), [self](const auto&) {
    if (!self) return;
    platform::ContinueOnMainThread(Client().ActivateAsync(), [self](const auto&) {
      if (self) self->WriteRows();
    });
  });
}

// Without a table nothing is stored and the method returns before the event, so listeners get no
// true result from this round.
void AnalyticsManager::WriteRows() {
  if (!_remoteConfigData) {
    VQ_Utils::Log("Remote Config not set", LogLevel::Warning);
    return;
  }
  for (const RemoteConfigData& row : _remoteConfigData->Data()) {
    const std::string& key = row.VariableName;
    const platform::ConfigValue value = Client().GetValue(key);
    // A value the service lacks reads empty and is stored as 0, false or
    // "" without a word; text that is no value of the row's type is stored
    // the same way, with a warning.
    const bool present = !value.StringValue().empty();
    switch (row.Type) {
      case Type::NUMBER: {
        bool clamped = false;
        engine::Preferences::SetInt(key, TruncateToInt32(value.DoubleValue(), clamped));
        if (clamped || (present && !value.IsNumber())) {
          // The number in the message is read back from the preferences, so the log shows what
          // later reads will get and not what was sent.
          VQ_Utils::Log("Remote Config variable " + key + " holds " + value.StringValue() +
                            ", which is no 32-bit number; stored " + std::to_string(engine::Preferences::GetInt(key)),
                        LogLevel::Warning);
        }
        VQ_Utils::Log("Remote Config fetch success! variable: " + key +
                      ", value: " + std::to_string(VQ_Data::GetIntData(key)) + ", type Number");
        break;
      }
      case Type::BOOLEAN:
        // Booleans are stored as the integers 1 and 0, the same form in which the consent gate
        // seeds its switch.
        engine::Preferences::SetInt(key, VQ_Utils::BoolToInt(value.BooleanValue()));
        if (present && !value.IsBoolean()) {
          VQ_Utils::Log("Remote Config variable " + key + " holds " + value.StringValue() +
                            ", which is no boolean; stored False",
                        LogLevel::Warning);
        }
        VQ_Utils::Log("Remote Config fetch success! variable: " + key +
                      ", value: " + (VQ_Data::GetBoolData(key) ? "True" : "False") + ", type Boolean");
        break;
      // Every type other than number and boolean is kept as plain text and needs no check.
      default:
        engine::Preferences::SetString(key, value.StringValue());
        VQ_Utils::Log("Remote Config fetch success! variable: " + key + ", value: " + value.StringValue() +
                      ", type String");
        break;
    }
  }
  // Raised after the whole loop, so a listener that reads several variables sees all of them from
  // the same pass.
  OnRemoteConfigFetched().Invoke(true);
}

}  // namespace VelquorSDK
