#pragma once
// Our stand-in for the analytics and remote-configuration service client.
//
// Every request completes on a later frame, at the routine step, after its
// latency in real seconds (ServiceSettings::analytics); nothing completes
// inside the call that asked for it, so an awaiting sequence always
// continues on the main thread.
//
// Remote values: a fetch reads the JSON object of the remote-values file
// (each member a key; a string member gives its text, any other member its
// JSON text). A missing file or one that is not a JSON object fails the
// fetch as a network failure would. Fetched values apply only once
// activated. A key without a fetched value gives the default handed to
// SetDefaultsAsync, else the empty value (0, false, "").
//
// Analytics events are written to the event record (EventSink) at once.
// Tests script single outcomes (ScriptFetch, ScriptActivateFailure) on top of
// the settings and read back every call and event.
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Coroutine.h"
#include "platform/EventSink.h"

namespace platform {

enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired };
const char* ToString(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };
// What a scripted fetch does.
enum class FetchOutcome { Success, NetworkFailure, Throttled };

// A failed fetch or activation faults its task with this error.
class RemoteConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  // Real seconds since the start of the run: the last successful fetch, and
  // the end of the current throttle.
  double fetchTime = 0;
  double throttledEndTime = 0;
};

// One remote-configuration value.
class ConfigValue {
 public:
  enum class Source { Static, Default, Remote };
  ConfigValue() = default;  // the empty value
  ConfigValue(std::string text, Source source) : text_(std::move(text)), source_(source) {}

  const std::string& StringValue() const { return text_; }
  // The text read as a decimal number ("7.9", "-3", "1e3", "nan", "inf");
  // 0 for empty text or text that is not a number.
  double DoubleValue() const;
  // The text is a number that DoubleValue reads (white space around it
  // allowed); false for empty text.
  bool IsNumber() const;
  // True for "true", "1", "yes", "on" in any case.
  bool BooleanValue() const;
  // The text is one of those words or "false", "0", "no", "off", in any
  // case; false for empty text.
  bool IsBoolean() const;
  Source source() const { return source_; }

 private:
  std::string text_;
  Source source_ = Source::Static;
};

using EventParameter = std::pair<std::string, std::variant<std::string, double, int64_t>>;

class AnalyticsClient {
 public:
  // This run's client.
  static AnalyticsClient& Instance();

  // ---- the app ----
  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
  struct App {
    std::string name;
  };
  // The client's default app, once the dependencies are available.
  App DefaultInstance() const { return App{"[DEFAULT]"}; }

  // ---- analytics ----
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters);
  void SetSessionTimeoutDuration(double seconds);
  double SessionTimeoutDuration() const { return sessionTimeout_; }

  // ---- remote configuration ----
  engine::Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults);
  // Faults with RemoteConfigError when the fetch fails or is throttled.
  engine::Task<void> FetchAsync(double cacheExpirationSeconds);
  // True when fetched values were newly activated; faults when scripted to.
  engine::Task<bool> ActivateAsync();
  const ConfigInfo& Info() const { return info_; }
  ConfigValue GetValue(const std::string& key) const;

  // ---- for tests ----
  // The next fetch (and the one after, for a second call...) ends so,
  // whatever the settings say.
  void ScriptFetch(FetchOutcome outcome) { scriptedFetches_.push_back(outcome); }
  // The next activation faults.
  void ScriptActivateFailure() { ++scriptedActivateFailures_; }
  // Every call received, in order: "CheckAndFixDependencies", "LogEvent",
  // "SetSessionTimeout", "SetDefaults", "Fetch", "Activate".
  const std::vector<std::string>& Calls() const { return calls_; }
  const std::vector<SentEvent>& SentEvents() const { return sent_; }
  const std::map<std::string, std::string>& Defaults() const { return defaults_; }

 private:
  engine::Task<void> RunFetch(FetchOutcome outcome, float latency);
  engine::Task<bool> RunActivate(bool fails, float latency);
  bool ReadRemoteValues(std::map<std::string, std::string>& values, std::string& error) const;
  void Send(SentEvent event);

  std::vector<std::string> calls_;
  std::vector<SentEvent> sent_;
  double sessionTimeout_ = 1800;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  bool fetchedNotActive_ = false;
  int fetchesInFlight_ = 0;
  ConfigInfo info_;
  std::deque<FetchOutcome> scriptedFetches_;
  int scriptedActivateFailures_ = 0;
};

}  // namespace platform
