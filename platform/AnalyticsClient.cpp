/*
 * Answers analytics and remote-configuration requests from the local service settings and a JSON
 * file. Remote values move through two maps: a fetch fills fetched_, an activation copies it whole
 * to active_, and GetValue looks in active_ before defaults_. FetchAsync and ActivateAsync settle
 * their outcome in the call itself, then hand it to RunFetch or RunActivate, which wait out the
 * latency before they touch the values. So a fetch has to finish before the activation that is to
 * apply it reaches the end of its own wait. Events take a shorter path, through Send to the event
 * record and to sent_.
 */
#include "platform/AnalyticsClient.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/storage/JsonText.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {

// Remote values are a few kilobytes of text; a file beyond this is no
// answer of the service.
constexpr std::uintmax_t REMOTE_VALUES_MAX_BYTES = std::uintmax_t{4} << 20;

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  // Once a first non-blank character is known, the last one exists too, so the length is at least
  // 1. " 7.9 " has them at 1 and 3 and gives 3 characters.
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Compares with the exact spelling of ToString, case included: "available" is unknown and ends as
// Missing, with a warning.
DependencyStatus ParseStatus(const std::string& text) {
  for (auto s : {DependencyStatus::Available, DependencyStatus::Missing, DependencyStatus::Disabled,
                 DependencyStatus::UpdateRequired}) {
    if (text == ToString(s)) return s;
  }
  engine::Log::Warning("Service settings: unknown dependency status \"" + text + "\", taken as Missing");
  return DependencyStatus::Missing;
}

std::filesystem::path Resolve(const std::string& file) {
  std::filesystem::path path(file);
  return path.is_absolute() ? path : engine::AssetsRoot() / path;
}

// Negative latencies become 0, and so does NaN, since the comparison is false for it.
float Latency(float seconds) { return seconds > 0 ? seconds : 0; }

// The whole text (white space around it allowed) as a number; out of range
// gives +-inf, as strtod does.
std::optional<double> ParseNumber(const std::string& raw) {
  const std::string text = Trim(raw);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use. "7.9x" leaves end on the x, short of the
  // end of the text, and is refused rather than read as 7.9.
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

bool IsOneOf(const std::string& raw, std::initializer_list<const char*> words) {
  const std::string text = Lower(Trim(raw));
  return std::any_of(words.begin(), words.end(), [&](const char* word) { return text == word; });
}

constexpr std::initializer_list<const char*> kTrueWords = {"true", "1", "yes", "on"};
constexpr std::initializer_list<const char*> kFalseWords = {"false", "0", "no", "off"};

}  // namespace

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::UpdateRequired: return "UpdateRequired";
  }
  return "Missing";
}

double ConfigValue::DoubleValue() const { return ParseNumber(text_).value_or(0); }

bool ConfigValue::IsNumber() const { return ParseNumber(text_).has_value(); }

bool ConfigValue::BooleanValue() const { return IsOneOf(text_, kTrueWords); }

bool ConfigValue::IsBoolean() const { return BooleanValue() || IsOneOf(text_, kFalseWords); }

AnalyticsClient& AnalyticsClient::Instance() { return engine::Runtime::Current().Global<AnalyticsClient>(); }

engine::Task<DependencyStatus> AnalyticsClient::CheckAndFixDependenciesAsync() {
  calls_.push_back("CheckAndFixDependencies");
  const auto& settings = ServiceSettings::Current().analytics;
  // Read before the wait, so a change of the settings during the latency does not alter this
  // answer.
  const DependencyStatus status = ParseStatus(settings.dependencyStatus);
  co_await engine::WaitForSecondsRealtime(Latency(settings.dependencyLatency));
  co_return status;
}

void AnalyticsClient::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  calls_.push_back("LogEvent");
  SentEvent event{"analytics", name};
  for (const auto& [key, value] : parameters) {
    // Stores whichever type the variant holds, so numbers stay numbers in the JSON. A key given
    // twice keeps its later value. The binding is captured through an initializer because lambdas
    // could not capture structured bindings by name before C++20.
    std::visit([&, &key = key](const auto& v) { event.params[key] = v; }, value);
  }
  Send(std::move(event));
}

void AnalyticsClient::SetSessionTimeoutDuration(double seconds) {
  calls_.push_back("SetSessionTimeout");
  sessionTimeout_ = seconds;
}

engine::Task<void> AnalyticsClient::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
  calls_.push_back("SetDefaults");
  co_await engine::NextFrame();
  // Merged into the defaults already there: a key given again is overwritten, and keys missing
  // from the new set keep their old default.
  for (auto& [key, value] : defaults) defaults_[key] = value;
}

engine::Task<void> AnalyticsClient::FetchAsync(double) {
  calls_.push_back("Fetch");
  const auto& settings = ServiceSettings::Current().analytics;
  // A throttle in the settings wins over a failure in them; a scripted outcome replaces either.
  FetchOutcome outcome = settings.throttleSeconds > 0 ? FetchOutcome::Throttled
                         : settings.fetchFails        ? FetchOutcome::NetworkFailure
                                                      : FetchOutcome::Success;
  if (!scriptedFetches_.empty()) {
    // Taken in the call, not after the latency, so overlapping fetches get their scripted outcomes
    // in the order they were asked for.
    outcome = scriptedFetches_.front();
    scriptedFetches_.pop_front();
  }
  ++fetchesInFlight_;
  info_.lastFetchStatus = LastFetchStatus::Pending;
  return RunFetch(outcome, Latency(settings.fetchLatency));
}

engine::Task<void> AnalyticsClient::RunFetch(FetchOutcome outcome, float latency) {
  co_await engine::WaitForSecondsRealtime(latency);
  --fetchesInFlight_;
  std::string error;
  std::map<std::string, std::string> values;
  // Even a scripted success needs a readable file; without one it turns into a network failure.
  // The error text then comes from ReadRemoteValues, and the general message below serves failures
  // that have no text yet.
  if (outcome == FetchOutcome::Success && !ReadRemoteValues(values, error)) outcome = FetchOutcome::NetworkFailure;
  if (outcome == FetchOutcome::NetworkFailure && error.empty()) error = "the remote configuration service cannot be reached";

  const double now = engine::Time::realtimeSinceStartup();
  if (outcome == FetchOutcome::Success) {
    fetched_ = std::move(values);
    fetchedNotActive_ = true;
    info_.fetchTime = now;
    info_.lastFetchFailureReason = FetchFailureReason::None;
  } else if (outcome == FetchOutcome::Throttled) {
    const float throttle = ServiceSettings::Current().analytics.throttleSeconds;
    // With now at 100, a setting of 30 ends the throttle at 130. A scripted throttle with the
    // setting at 0 falls back to 60 seconds and ends at 160.
    info_.throttledEndTime = now + (throttle > 0 ? throttle : 60.0);
    info_.lastFetchFailureReason = FetchFailureReason::Throttled;
    error = "fetch throttled";
  } else {
    info_.lastFetchFailureReason = FetchFailureReason::Error;
  }
  // With several fetches under way the status stays Pending until the last one finishes, and then
  // shows that one's outcome.
  if (fetchesInFlight_ == 0) {
    info_.lastFetchStatus = outcome == FetchOutcome::Success ? LastFetchStatus::Success : LastFetchStatus::Failure;
  }
  // Thrown last, so whoever catches the error already finds info_ up to date.
  if (outcome != FetchOutcome::Success) throw RemoteConfigError("Fetch failed: " + error);
}

bool AnalyticsClient::ReadRemoteValues(std::map<std::string, std::string>& values, std::string& error) const {
  const auto file = Resolve(ServiceSettings::Current().analytics.remoteValuesFile);
  std::string text, why;
  if (!engine::Resources::ReadFile(file, text, REMOTE_VALUES_MAX_BYTES, &why)) {
    error = "no remote values: " + why;
    return false;
  }
  std::optional<nlohmann::ordered_json> json = engine::ParseJsonText<nlohmann::ordered_json>(text, why);
  if (!json || !json->is_object()) {
    error = "the remote values at " + file.string() + " are not a JSON object" + (json ? "" : " (" + why + ")");
    return false;
  }
  for (const auto& [key, value] : json->items()) {
    // dump() would keep the quotes of a string, so strings are taken as they are. Other members
    // keep their JSON form: 5 gives "5" and true gives "true".
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return true;
}

engine::Task<bool> AnalyticsClient::ActivateAsync() {
  calls_.push_back("Activate");
  const bool fails = scriptedActivateFailures_ > 0;
  // Used up by the call, so one scripted failure faults one activation even when two overlap.
  if (fails) --scriptedActivateFailures_;
  return RunActivate(fails, Latency(ServiceSettings::Current().analytics.activateLatency));
}

engine::Task<bool> AnalyticsClient::RunActivate(bool fails, float latency) {
  co_await engine::WaitForSecondsRealtime(latency);
  // Thrown before anything changes: the active values stay, and fetched values still waiting can
  // be applied by a later activation.
  if (fails) throw RemoteConfigError("Activation failed");
  if (!fetchedNotActive_) co_return false;
  // Replaces the whole map. A key that the new fetch lacks loses its earlier remote value and goes
  // back to its default.
  active_ = fetched_;
  fetchedNotActive_ = false;
  co_return true;
}

ConfigValue AnalyticsClient::GetValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return ConfigValue(it->second, ConfigValue::Source::Remote);
  if (auto it = defaults_.find(key); it != defaults_.end()) return ConfigValue(it->second, ConfigValue::Source::Default);
  return ConfigValue();
}

void AnalyticsClient::Send(SentEvent event) {
  // Written before the move, which leaves event without its contents.
  EventSink::Append(event);
  sent_.push_back(std::move(event));
}

}  // namespace platform
