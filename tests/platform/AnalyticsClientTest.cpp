#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"
#include "platform/AnalyticsClient.h"
#include "platform/EventSink.h"
#include "platform/ServiceSettings.h"

using engine::HeadlessBackend;
using engine::Task;
using platform::AnalyticsClient;
using platform::ConfigValue;
using platform::DependencyStatus;
using platform::FetchOutcome;
using platform::LastFetchStatus;
using platform::ServiceSettings;

namespace {

class Analytics : public testing_support::RuntimeTest {
 protected:
  AnalyticsClient& client() { return AnalyticsClient::Instance(); }
  // Writes the text unchecked, so it serves broken files as well, and points the settings at it.
  // Each call overwrites the same remote.json.
  std::string WriteValues(const std::string& text) {
    auto file = dataFolder() / "remote.json";
    std::ofstream(file) << text;
    ServiceSettings::Current().analytics.remoteValuesFile = file.string();
    return file.string();
  }
  void SetUp() override {
    RuntimeTest::SetUp();
    auto& a = ServiceSettings::Current().analytics;
    a.dependencyLatency = 0.2f;
    a.fetchLatency = 0.5f;
    a.activateLatency = 0.1f;
  }
};

// The fixture leaves the file name alone, so this fetch reads the file named by the default
// settings and fails if it is missing or malformed.
TEST_F(Analytics, TheShippedSettingsNameAnExistingRemoteValuesFile) {
  const auto& a = ServiceSettings::Current().analytics;
  EXPECT_EQ(a.dependencyStatus, "Available");
  auto fetch = client().FetchAsync(0);
  HeadlessBackend::StepSeconds(1.0f);
  ASSERT_TRUE(fetch.IsCompleted());
  EXPECT_FALSE(fetch.IsFaulted());
}

TEST_F(Analytics, RequestsCompleteOnALaterFrameAfterTheirLatency) {
  auto check = client().CheckAndFixDependenciesAsync();
  EXPECT_FALSE(check.IsCompleted());
  // The two steps bracket the 0.2 s latency: 0.1 s is too early, and 0.1 + 0.15 = 0.25 s is past
  // it.
  HeadlessBackend::StepSeconds(0.1f, 0.05f);
  EXPECT_FALSE(check.IsCompleted());
  HeadlessBackend::StepSeconds(0.15f, 0.05f);
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_EQ(check.Result(), DependencyStatus::Available);

  // Even with no latency the answer waits for the next frame, so callers can store the task before
  // anything completes.
  ServiceSettings::Current().analytics.fetchLatency = 0;
  WriteValues(R"({"a": 1})");
  auto fetch = client().FetchAsync(0);
  EXPECT_FALSE(fetch.IsCompleted());  // never inside the request
  EXPECT_EQ(client().Info().lastFetchStatus, LastFetchStatus::Pending);
  HeadlessBackend::Step();
  EXPECT_TRUE(fetch.IsCompleted());
}

TEST_F(Analytics, AnUnavailableClientReportsItsStatus) {
  // The setting is plain text that becomes an enum value, and ToString has to give the same text
  // back.
  ServiceSettings::Current().analytics.dependencyStatus = "UpdateRequired";
  auto check = client().CheckAndFixDependenciesAsync();
  HeadlessBackend::StepSeconds(0.5f);
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_EQ(check.Result(), DependencyStatus::UpdateRequired);
  EXPECT_STREQ(platform::ToString(check.Result()), "UpdateRequired");
}

TEST_F(Analytics, FetchedValuesApplyOnlyOnceActivated) {
  WriteValues(R"({"n": 7.9, "b": true, "s": "hello", "t": "true", "neg": -7.9})");
  auto defaults = client().SetDefaultsAsync({{"draw_theme", "1"}});
  // Defaults also go in through a request, so a frame passes before they are read.
  HeadlessBackend::Step();
  EXPECT_EQ(client().GetValue("draw_theme").StringValue(), "1");
  EXPECT_EQ(client().GetValue("draw_theme").source(), ConfigValue::Source::Default);

  auto fetch = client().FetchAsync(0);
  HeadlessBackend::StepSeconds(0.6f);
  ASSERT_TRUE(fetch.IsCompleted());
  EXPECT_FALSE(fetch.IsFaulted());
  EXPECT_EQ(client().Info().lastFetchStatus, LastFetchStatus::Success);
  // The fetch has succeeded, but "s" has no default and is not activated yet, so it still reads as
  // Static.
  EXPECT_EQ(client().GetValue("s").source(), ConfigValue::Source::Static);

  auto activate = client().ActivateAsync();
  HeadlessBackend::StepSeconds(0.2f);
  ASSERT_TRUE(activate.IsCompleted());
  EXPECT_TRUE(activate.Result());
  // The fraction survives in both directions from zero: 7.9 and -7.9 are not cut to whole numbers.
  EXPECT_EQ(client().GetValue("n").DoubleValue(), 7.9);
  EXPECT_EQ(client().GetValue("neg").DoubleValue(), -7.9);
  EXPECT_TRUE(client().GetValue("b").BooleanValue());
  // The JSON text "true" reads as a boolean just like the JSON value true.
  EXPECT_TRUE(client().GetValue("t").BooleanValue());
  EXPECT_EQ(client().GetValue("s").StringValue(), "hello");
  EXPECT_EQ(client().GetValue("s").source(), ConfigValue::Source::Remote);
  // A key the service lacks gives the empty value.
  auto missing = client().GetValue("missing");
  EXPECT_EQ(missing.source(), ConfigValue::Source::Static);
  EXPECT_EQ(missing.DoubleValue(), 0);
  EXPECT_FALSE(missing.BooleanValue());
  EXPECT_EQ(missing.StringValue(), "");

  // Nothing new to activate.
  auto again = client().ActivateAsync();
  HeadlessBackend::StepSeconds(0.2f);
  // A repeated activation completes normally with false. That is no failure, so callers must not
  // treat false as an error.
  EXPECT_FALSE(again.Result());
}

// Whatever stands at the named place, the fetch answers on time: a file
// that is missing, malformed, no regular file (a FIFO would block the frame
// loop, a device would never end) or far too large is a failed fetch.
TEST_F(Analytics, AnythingButASmallValuesFileIsAFailedFetch) {
  const std::filesystem::path fifo = dataFolder() / "values.fifo";
  // Nobody writes to this FIFO, so simply opening it for reading would wait forever.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The places are functions so that each file is written when its turn comes. Written up front,
  // the cases sharing remote.json would all see the last content.
  const struct {
    const char* name;
    std::function<std::string()> place;
  } cases[] = {
      {"missing", [&] { return (dataFolder() / "nowhere.json").string(); }},
      {"not JSON", [&] { return WriteValues("{not json"); }},
      {"no object", [&] { return WriteValues("[1, 2]"); }},
      {"a number beyond a double", [&] { return WriteValues(R"({"level_data": 1e400})"); }},
      {"nested without end", [&] { return WriteValues(R"({"a": )" + std::string(100000, '[')); }},
      {"a FIFO", [&] { return fifo.string(); }},
      {"an endless device", [] { return std::string("/dev/zero"); }},
      {"a folder", [&] { return dataFolder().string(); }},
      {"above 4 MB", [&] { return WriteValues(R"({"a": ")" + std::string(5 << 20, 'x') + R"("})"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceSettings::Current().analytics.remoteValuesFile = c.place();
    auto fetch = client().FetchAsync(0);
    HeadlessBackend::StepSeconds(0.6f);
    // The task has to be finished within the usual 0.6 s and be faulted. Result() then throws, and
    // Info() gives the general Error reason whatever was wrong with the file.
    ASSERT_TRUE(fetch.IsFaulted());
    EXPECT_THROW(fetch.Result(), platform::RemoteConfigError);
    EXPECT_EQ(client().Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(client().Info().lastFetchFailureReason, platform::FetchFailureReason::Error);
  }
}

// Scripted outcomes are used up in the order given, one per fetch. With two scripts and three
// fetches, the third finds none left and reads the good file.
TEST_F(Analytics, ScriptedOutcomesComeBeforeTheSettingsOneCallEach) {
  WriteValues(R"({"k": "v"})");
  client().ScriptFetch(FetchOutcome::Throttled);
  client().ScriptFetch(FetchOutcome::NetworkFailure);
  auto first = client().FetchAsync(0);
  HeadlessBackend::StepSeconds(0.6f);
  EXPECT_TRUE(first.IsFaulted());
  EXPECT_ANY_THROW(first.Result());
  EXPECT_EQ(client().Info().lastFetchFailureReason, platform::FetchFailureReason::Throttled);
  // Being throttled also sets a time before which there is no point in asking again, and it has to
  // lie in the future.
  EXPECT_GT(client().Info().throttledEndTime, engine::Time::realtimeSinceStartup());
  auto second = client().FetchAsync(0);
  HeadlessBackend::StepSeconds(0.6f);
  EXPECT_TRUE(second.IsFaulted());
  EXPECT_ANY_THROW(second.Result());
  EXPECT_EQ(client().Info().lastFetchFailureReason, platform::FetchFailureReason::Error);
  auto third = client().FetchAsync(0);
  HeadlessBackend::StepSeconds(0.6f);
  EXPECT_FALSE(third.IsFaulted());

  // The third fetch left values ready, so a failed activation has something to apply. "k" staying
  // Static shows that it applied nothing.
  client().ScriptActivateFailure();
  auto activate = client().ActivateAsync();
  HeadlessBackend::StepSeconds(0.2f);
  EXPECT_TRUE(activate.IsFaulted());
  EXPECT_ANY_THROW(activate.Result());
  EXPECT_EQ(client().GetValue("k").source(), ConfigValue::Source::Static);
  // Failed requests are listed too, so the list counts what was asked and not what worked.
  EXPECT_EQ(client().Calls(), (std::vector<std::string>{"Fetch", "Fetch", "Fetch", "Activate"}));
}

// A value that cannot be read gives 0 or false, which are also real values. IsNumber() and
// IsBoolean() tell the two apart.
TEST_F(Analytics, NumbersOfTextValues) {
  // Blanks around a number are ignored, but the whole text has to be a number: " -3 " gives -3,
  // while "12abc" gives 0 and not 12.
  struct Case {
    std::string text;
    double number;
    bool isNumber;
  } cases[] = {{"7.9", 7.9, true}, {" -3 ", -3, true}, {"1e3", 1000, true}, {"abc", 0, false},
               {"", 0, false},     {"12abc", 0, false}, {"  ", 0, false}};
  for (const auto& c : cases) {
    const ConfigValue value(c.text, ConfigValue::Source::Remote);
    EXPECT_EQ(value.DoubleValue(), c.number) << c.text;
    EXPECT_EQ(value.IsNumber(), c.isNumber) << c.text;
  }
  // Case and outer blanks do not matter. Only certain words and the digits 0 and 1 count: "2" is a
  // number but no boolean, so it reads as false.
  struct BoolCase {
    std::string text;
    bool value, isBoolean;
  } bools[] = {{"TRUE", true, true}, {" on", true, true}, {"1", true, true}, {"False", false, true},
               {"off", false, true}, {"0", false, true},  {"2", false, false}, {"maybe", false, false},
               {"", false, false}};
  for (const auto& c : bools) {
    const ConfigValue value(c.text, ConfigValue::Source::Remote);
    EXPECT_EQ(value.BooleanValue(), c.value) << c.text;
    EXPECT_EQ(value.IsBoolean(), c.isBoolean) << c.text;
  }
  // Text can yield values that are not finite: "nan" is accepted, and "1e999" overflows to
  // infinity. Code that uses DoubleValue() in arithmetic has to allow for that.
  EXPECT_TRUE(std::isnan(ConfigValue("nan", ConfigValue::Source::Remote).DoubleValue()));
  EXPECT_TRUE(std::isinf(ConfigValue("1e999", ConfigValue::Source::Remote).DoubleValue()));
}

TEST_F(Analytics, EventsAreWrittenAsJsonLinesToThePlayersDataFolder) {
  client().LogEvent("start_level_001");
  client().LogEvent("ad_impression", {{"ad_platform", std::string("Mediation")}, {"value", 0.25}, {"count", int64_t{3}}});
  // Changes a setting of the client and writes no event, so two lines remain in the file.
  client().SetSessionTimeoutDuration(1800);
  EXPECT_EQ(client().SessionTimeoutDuration(), 1800);
  ASSERT_EQ(client().SentEvents().size(), 2u);
  EXPECT_EQ(platform::EventSink::File().parent_path(), dataFolder());
  auto lines = platform::EventSink::ReadAll();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].service, "analytics");
  EXPECT_EQ(lines[0].name, "start_level_001");
  EXPECT_TRUE(lines[0].params.empty());
  EXPECT_EQ(lines[1].params["ad_platform"], "Mediation");
  // Numbers are stored as JSON numbers, not as text, so they compare equal to 0.25 and 3 after
  // being read back.
  EXPECT_EQ(lines[1].params["value"], 0.25);
  EXPECT_EQ(lines[1].params["count"], 3);
}

// The events file is named by a setting; it cannot lead out of the
// player's data folder.
TEST_F(Analytics, TheEventsFileStaysInThePlayersDataFolder) {
  // Covers a climb out of the folder, an absolute path, a climb hidden behind a subfolder, and no
  // name. In each case File() falls back to the default name.
  for (const char* name : {"../../escaped.jsonl", "/tmp/escaped.jsonl", "logs/../../escaped.jsonl", ""}) {
    SCOPED_TRACE(name);
    ServiceSettings::Current().eventsFile = name;
    EXPECT_EQ(platform::EventSink::File(), dataFolder() / ServiceSettings::DEFAULT_EVENTS_FILE);
    client().LogEvent("start_level_001");
  }
  EXPECT_FALSE(std::filesystem::exists(dataFolder().parent_path().parent_path() / "escaped.jsonl"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/escaped.jsonl"));
  // Four names and one event each: all four landed in the same default file, so a refused name
  // loses no event.
  EXPECT_EQ(platform::EventSink::ReadAll().size(), 4u);
  EXPECT_TRUE(Logged("would leave the player's data folder"));

  // A subfolder is allowed as long as the path stays inside the data folder.
  ServiceSettings::Current().eventsFile = "logs/events.jsonl";
  EXPECT_EQ(platform::EventSink::File(), dataFolder() / "logs" / "events.jsonl");
}

}  // namespace
