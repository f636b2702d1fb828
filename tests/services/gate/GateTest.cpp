// The consent and remote-configuration gate on our stand-ins: which first
// fetch result opens it, the consent step and the game's time scale around
// the form, and the forced update with its version comparison.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../sdk/MediationFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/ConsentService.h"
#include "platform/ServiceDialog.h"
#include "platform/StoreClient.h"
#include "services/gate/AppVersion.h"
#include "services/gate/CheckQC.h"
#include "services/gate/ConsentManager.h"
#include "services/gate/ForceAppUpdate.h"
#include "services/sdk/AppOpenAdManager.h"

namespace {

using VelquorSDK::CheckQC;
using VelquorSDK::ConsentManager;
using VelquorSDK::Scripts::AppOpenAdManager;

// Runs the gate with its neighbours on simulated services. Tests set the remote values and
// failures first, then call Launch, then let time pass; Launch itself only builds the scene. Those
// with several cases call Restart and SetUp for each, so the settings below are applied afresh.
class Gate : public services_test::MediationRun {
 protected:
  void SetUp() override {
    MediationRun::SetUp();
    // Short delays let the fetch, the consent step and the advert start finish within the half
    // second that most tests wait. The region is one that needs no form, so only tests that choose
    // another one meet it.
    auto& n = platform::ServiceSettings::Current().adNetwork;
    n.initLatency = 0.1f;
    n.loadLatency = 0.2f;
    n.consentLatency = 0.1f;
    n.consentRegion = "Other";
    platform::ServiceSettings::Current().store.latency = 0.1f;
  }

  // The entry scene's services: analytics, the mediation layer, the
  // app-open service, and the gate with its consent manager and the forced
  // update.
  void Launch(bool enableQC = true) {
    // The mediation layer and the app-open service come first, so they exist when the gate opens.
    // The gate, the consent manager and the forced update share one object that stays detached
    // until they are wired together. The counter is added before any time passes, so it cannot
    // miss the opening.
    Build();
    engine::GameObject::Create("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
    auto object = engine::GameObject::CreateDetached("CheckQC");
    gate = object->AddComponent<CheckQC>();
    gate->_isEnableQC = enableQC;
    object->AddComponent<ConsentManager>();
    update = object->AddComponent<InAppUpdate::ForceAppUpdate>();
    update->checkQc = gate;
    engine::GameObject::Attach(std::move(object));
    gate->OnConfigFetched.Add([this] { ++opened; });
  }

  // Both advert services must be up, the mediation layer and the app-open one. The app-open
  // instance is used without a check, so call this only after Launch.
  bool AdvertsStarted() const { return MediationManager::IsInitialize() && AppOpenAdManager::Instance()->hasInit; }

  // Set by Launch and owned by the scene object, so do not use them between a Restart and the next
  // Launch.
  CheckQC* gate = nullptr;
  InAppUpdate::ForceAppUpdate* update = nullptr;
  // Counts openings, so a gate that opens twice fails as well. It belongs to the fixture and
  // outlives a Restart, which is why the loops set it back to 0.
  int opened = 0;
};

TEST_F(Gate, TheFirstFetchResultOfTheRunDecidesByHienQc) {
  struct Case {
    const char* name;
    bool enableQC;
    bool fetchFails;
    const char* remote;  // the remote values file
    bool opens;
  };
  // In every row the scene flag and the remote value disagree, so the result shows which one
  // decided: the remote value after a good fetch, the scene flag after a failed one.
  const std::vector<Case> cases{
      {"fetched on", false, false, R"({"hien_qc": true})", true},
      {"fetched off", true, false, R"({"hien_qc": false})", false},
      {"first launch, failed fetch, scene flag off", false, true, R"({"hien_qc": true})", false},
      {"first launch, failed fetch, scene flag on", true, true, R"({"hien_qc": false})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    SetUp();
    opened = 0;
    RemoteValues(c.remote);
    platform::ServiceSettings::Current().analytics.fetchFails = c.fetchFails;
    // Counted before the launch and subtracted afterwards, so lines logged by earlier cases do not
    // matter. The last letter of the text separates true from false.
    const std::size_t wasOpen = LogsWith("Check QC Done, value t").size();
    const std::size_t wasShut = LogsWith("Check QC Done, value f").size();
    Launch(c.enableQC);
    RunCycle();
    Seconds(0.5f);
    EXPECT_EQ(opened, c.opens ? 1 : 0);
    EXPECT_EQ(AdvertsStarted(), c.opens);
    EXPECT_EQ(LogsWith("Check QC Done, value t").size() - wasOpen, c.opens ? 1u : 0u);
    EXPECT_EQ(LogsWith("Check QC Done, value f").size() - wasShut, c.opens ? 0u : 1u);
  }
}

// The scene flag is on, yet the gate stays shut: a client that cannot start gives no fetch result
// at all, unlike a failed fetch, which falls back on the flag.
TEST_F(Gate, WhenTheAnalyticsClientCannotStartTheGateStaysShut) {
  platform::ServiceSettings::Current().analytics.dependencyStatus = "Missing";
  Launch(true);
  RunCycle();
  Seconds(1);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(AdvertsStarted());
  EXPECT_TRUE(platform::ConsentService::Instance().Calls().empty()) << "no consent form either";
}

TEST_F(Gate, TheTimeScaleIsZeroExactlyWhileTheConsentStepIsUp) {
  struct Case {
    const char* name;
    const char* region;
    bool formShown;
  };
  for (const Case& c : {Case{"a form to answer", "EEA", true}, Case{"no form needed", "Other", false}}) {
    SCOPED_TRACE(c.name);
    Restart();
    SetUp();
    opened = 0;
    platform::ServiceSettings::Current().adNetwork.consentRegion = c.region;
    RemoteValues(R"({"hien_qc": true})");
    Launch();
    // Frame by frame: the time scale drops when the information is updated
    // and comes back when the form is dismissed; the gate opens after.
    std::vector<float> scales;
    bool formSeen = false;
    // Stops as soon as the gate opens, or after 240 frames, four seconds, so a gate that never
    // opens fails the checks below instead of hanging the test.
    for (int i = 0; i < 240 && opened == 0; ++i) {
      Seconds(1.0f / 60);
      // Stores a value only when it changes, so the list holds the sequence of time scales and not
      // their length.
      if (scales.empty() || scales.back() != engine::Time::timeScale()) scales.push_back(engine::Time::timeScale());
      if (platform::ServiceDialog* form = platform::ConsentService::Instance().Form()) {
        formSeen = true;
        EXPECT_EQ(engine::Time::timeScale(), 0) << "the form is up";
        // Pressing only on every thirtieth frame can leave the form up for a while, so the zero
        // time scale is checked over several frames.
        if (i % 30 == 0) form->Press(0);
      }
    }
    EXPECT_EQ(formSeen, c.formShown);
    // The exact sequence demands a single pause: a scale left at 0, or dropped a second time,
    // would fail.
    EXPECT_EQ(scales, (std::vector<float>{1, 0, 1}));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(MediationManager::UserConsent());
  }
}

// Contrasts two ways of lacking consent. A refusal keeps the gate shut but must still give the
// game its time scale back, while a failed update of the consent information opens the gate with
// no consent recorded.
TEST_F(Gate, ARefusedFormKeepsTheAdvertsOffAndAFailedUpdateStillOpens) {
  platform::ServiceSettings::Current().adNetwork.consentRegion = "EEA";
  platform::ServiceSettings::Current().adNetwork.consentAnswer = "refuse";
  RemoteValues(R"({"hien_qc": true})");
  Launch();
  RunCycle();
  Seconds(1);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(AdvertsStarted());
  EXPECT_EQ(engine::Time::timeScale(), 1);

  Restart();
  SetUp();
  opened = 0;
  platform::ServiceSettings::Current().adNetwork.consentUpdateFails = true;
  RemoteValues(R"({"hien_qc": true})");
  Launch();
  RunCycle();
  Seconds(0.5f);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(MediationManager::UserConsent()) << "no answer, no consent passed on";
}

TEST(AppVersionTest, VersionsCompareComponentByComponent) {
  struct Case {
    const char* app;
    const char* remote;
    bool remoteNewer;
  };
  // Components compare as numbers, so 1.10.0 is above 1.9.9, and an absent component ranks below
  // zero, so 1.2.0 is newer than 1.2. Text that is not two to four plain numbers never counts as
  // newer: a lone 2, five components, a minus sign, a leading space or a number too large for 32
  // bits.
  const Case cases[] = {
      {"1.2", "1.2.0", true},      {"1.2.0", "1.2.0", false},  {"1.9.9", "1.10.0", true},
      {"1.10.0", "1.9.9", false},  {"1.0.0", "2", false},       {"1.0", "1.0.0.1", true},
      {"1.0.0.1", "1.0.0", false}, {"1.0", "abc", false},       {"1.0", "", false},
      {"abc", "9.9", false},       {"1.0", "1.0.0.0.1", false}, {"1.0", "1.-1", false},
      {"1.0", "1.99999999999", false}, {"1.0", " 2.0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.app) + " against " + c.remote);
    EXPECT_EQ(InAppUpdate::ForceAppUpdate::RemoteIsNewer(c.app, c.remote), c.remoteNewer);
  }
}

TEST_F(Gate, AnOlderAppIsSentToTheImmediateUpdateWhenTheGateOpens) {
  struct Case {
    const char* name;
    const char* remote;
    bool panel;
  };
  // The installed version is 1.2. The first row is newer only by its extra zero component, and the
  // third offers 9.0, so nothing but the switch can be what stops it.
  const Case cases[] = {
      {"remote newer", R"({"hien_qc": true, "enable_force_update": true, "version_force_update": "1.2.0"})", true},
      {"remote the same", R"({"hien_qc": true, "enable_force_update": true, "version_force_update": "1.2"})", false},
      {"switch off", R"({"hien_qc": true, "enable_force_update": false, "version_force_update": "9.0"})", false},
      {"no version", R"({"hien_qc": true, "enable_force_update": true, "version_force_update": "abc"})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    SetUp();
    opened = 0;
    // Set after the restart and before the launch, so the forced update compares against it when
    // the gate opens.
    engine::Application::SetVersion("1.2");
    RemoteValues(c.remote);
    Launch();
    // A listener after the forced update still hears the gate.
    int later = 0;
    gate->OnConfigFetched.Add([&later] { ++later; });
    RunCycle();
    Seconds(0.5f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(later, 1);
    // The gate opens in all four cases; only the update panel depends on the comparison and the
    // switch.
    EXPECT_EQ(platform::StoreClient::Instance().UpdatePanel() != nullptr, c.panel);
  }
}

}  // namespace
