#pragma once
// A run with the analytics manager and our analytics client stand-in: quick
// latencies, remote values from a file of the test, and the events that the
// manager raised.
#include <fstream>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/storage/Preferences.h"
#include "platform/AnalyticsClient.h"
#include "platform/ServiceSettings.h"
#include "services/sdk/AnalyticsManager.h"

namespace services_test {

class AnalyticsRun : public testing_support::RuntimeTest {
 protected:
  std::vector<bool> fetched;  // OnRemoteConfigFetched, in order
  int initSuccess = 0;

  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Preferences::Bind(nullptr);  // a fresh install
    auto& a = platform::ServiceSettings::Current().analytics;
    a.dependencyLatency = 0.1f;
    a.fetchLatency = 0.2f;
    a.activateLatency = 0.05f;
    RemoteValues("{}");
    VelquorSDK::AnalyticsManager::OnRemoteConfigFetched().Add([this](bool ok) { fetched.push_back(ok); });
    VelquorSDK::AnalyticsManager::onAnalyticsInitSuccess().Add([this] { ++initSuccess; });
  }

  void RemoteValues(const std::string& json) {
    auto file = dataFolder() / "remote_values.json";
    std::ofstream(file) << json;
    platform::ServiceSettings::Current().analytics.remoteValuesFile = file.string();
  }

  VelquorSDK::AnalyticsManager* StartManager() { return VelquorSDK::AnalyticsManager::Instance(); }
  // Long enough for the dependency check and the whole fetch cycle.
  void RunCycle() { engine::HeadlessBackend::StepSeconds(2.0f, 0.05f); }

  platform::AnalyticsClient& client() { return platform::AnalyticsClient::Instance(); }
  std::vector<std::string> SentNames() {
    std::vector<std::string> names;
    for (const auto& e : client().SentEvents()) names.push_back(e.name);
    return names;
  }
};

}  // namespace services_test
