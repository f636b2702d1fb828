// The entry scene with the advert services: the app-open advert during
// loading and what it does to the bar, the remote switches that speed the
// bar up, and a gate that opens before the entry scene listens.
#include <fstream>

#include "EntryFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "game/battle/RemoteDataBaked.h"
#include "platform/AdNetworkClient.h"
#include "platform/FullscreenAdvert.h"
#include "platform/ServiceSettings.h"
#include "services/gate/CheckQC.h"
#include "services/gate/ConsentManager.h"
#include "services/sdk/AnalyticsManager.h"
#include "services/sdk/AppOpenAdManager.h"
#include "services/sdk/MediationManager.h"

namespace entry_test {
namespace {

using VelquorSDK::MediationManager;
using VelquorSDK::Scripts::AppOpenAdManager;

// Sent as the remote level_data and looked up as level 7 to tell whether that data was parsed. It
// is pasted between JSON quotes, so it must not contain quotes or backslashes.
constexpr const char* kLevel7 = "7, -1,-1,3,-1,-1, -1,103,-1,103,-1, 0,-1,-1,-1,0";

class EntryAdverts : public EntryTest {
 protected:
  // Also called from a test body after Relaunch, because the runtime reset discards these
  // settings. The latencies are fractions of a second so that the services can answer while the
  // loading bar is still running.
  void SetUp() override {
    EntryTest::SetUp();
    auto& s = platform::ServiceSettings::Current();
    s.analytics.dependencyLatency = 0.1f;
    s.analytics.fetchLatency = 0.2f;
    s.analytics.activateLatency = 0.05f;
    s.adNetwork.consentRegion = "Other";
    s.adNetwork.consentLatency = 0.05f;
    s.adNetwork.initLatency = 0.05f;
    s.adNetwork.loadLatency = 0.1f;
    s.adNetwork.callbackLatency = 0.05f;
    s.adNetwork.appOpenSeconds = 1;
    s.mediation.initLatency = 0.05f;
  }

  void Remote(const std::string& json) {
    const auto file = dataFolder() / "remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed to the settings. Call this after SetUp and before the services launch.
    std::ofstream(file) << json;
    platform::ServiceSettings::Current().analytics.remoteValuesFile = file.string();
  }

  // The entry scene's services, then GameEntry wired to them.
  void LaunchWithServices() {
    engine::GameObject::Create("SDK")->AddComponent<VelquorSDK::AnalyticsManager>();
    engine::GameObject::Create("MediationManager")->AddComponent<MediationManager>();
    // Built detached so that the switch is set and both components are in place before Attach puts
    // the object into the scene.
    auto gateObject = engine::GameObject::CreateDetached("CheckQC");
    gate = gateObject->AddComponent<VelquorSDK::CheckQC>();
    gate->_isEnableQC = true;
    gateObject->AddComponent<VelquorSDK::ConsentManager>();
    engine::GameObject::Attach(std::move(gateObject));
    appOpen = engine::GameObject::Create("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
    Launch();
    // Launch runs no frames, so the entry has both links before its first step.
    entry->checkQc = gate;
    entry->appOpen = appOpen;
  }

  static platform::AdNetworkClient& network() { return platform::AdNetworkClient::Instance(); }

  int Shows() const {
    int n = 0;
    // The comparison binds tighter than the addition, so each "Show" call adds 1 and other calls
    // add 0.
    for (const std::string& call : network().Calls()) n += call == "Show";
    return n;
  }

  // Not owned: both point into scene objects, are null until LaunchWithServices and are set anew
  // by each launch.
  VelquorSDK::CheckQC* gate = nullptr;
  AppOpenAdManager* appOpen = nullptr;
};

TEST_F(EntryAdverts, AnAppOpenAdvertDuringLoadingFreezesTheBarWhichThenRunsFiveTimesFaster) {
  Remote(R"({"hien_qc": true, "show_open_ads": true, "show_open_ads_first_open": true})");
  LaunchWithServices();
  while (!network().Showing() && entry->percent < 100) Frames(1);
  platform::FullscreenAdvert* advert = network().Showing();
  ASSERT_TRUE(advert) << "no app-open advert during loading";
  Frames(6);  // its opened callback
  ASSERT_TRUE(entry->aoaOpened);
  EXPECT_TRUE(entry->paused);
  EXPECT_EQ(entry->speed, 5);
  EXPECT_TRUE(appOpen->StopLoopLoadAOA());
  const float frozen = entry->percent;
  // Read while the bar stands still: the game time it still needs at normal speed. With 8 s left,
  // for example, the faster bar needs 1.6 s, and the checks below fall at about 1.5 s and 1.7 s.
  const float left = entry->elapsed;
  // Longer than the advert's 1 s, so that PressClose is accepted afterwards; the bar must not have
  // moved in all that time.
  Seconds(1.2f);
  EXPECT_EQ(entry->percent, frozen) << "the bar moved under the advert";
  ASSERT_TRUE(advert->PressClose());
  // Six frames are 0.1 s, twice the 0.05 s callback latency, so the closed callback has arrived
  // and released the bar.
  Frames(6);
  EXPECT_FALSE(entry->paused);
  // The rest runs five times faster: left / 5 seconds of game time.
  Seconds(left / 5 - 0.1f);
  EXPECT_LT(entry->percent, 100);
  Seconds(0.2f);
  EXPECT_EQ(entry->percent, 100);
  // Leaves time after the full bar for a further show request to turn up in the count.
  Seconds(2);
  EXPECT_EQ(Shows(), 1) << "another app-open advert was asked for during loading";
}

TEST_F(EntryAdverts, RemoteSwitchesOffForAppOpenAdvertsSpeedTheBarOnceTheGateOpens) {
  struct Case {
    const char* name;
    std::string remote;
    float speed;
  };
  // Either switch being off is enough for speed 5; with both on, the bar keeps its normal speed of
  // 1. The last case alone carries level data, and the lookup after the loop depends on it being
  // last.
  const Case cases[] = {
      {"app-open adverts off", R"({"hien_qc": true, "show_open_ads": false, "show_open_ads_first_open": true})", 5},
      {"first opens off on the first launch", R"({"hien_qc": true, "show_open_ads": true, "show_open_ads_first_open": false})", 5},
      {"both on", R"({"hien_qc": true, "show_open_ads": true, "show_open_ads_first_open": true, "level_data": ")" +
                      std::string(kLevel7) + R"("})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Relaunch clears away the previous case, and SetUp then restores the short latencies; the
    // remote values and the fill have to be set after both.
    Relaunch();
    SetUp();
    Remote(c.remote);
    platform::ServiceSettings::Current().adNetwork.appOpenFill = 0;  // no advert gets in the way
    LaunchWithServices();
    bool opened = false;
    gate->OnConfigFetched.Add([&opened] { opened = true; });
    while (!opened && entry->percent < 100) Frames(1);
    // The loop also ends when the bar is full, so this tells a gate that opened from one that
    // never did.
    ASSERT_TRUE(opened);
    // The event is raised inside a step; one more frame passes before the speed is read.
    Frames(1);
    EXPECT_EQ(entry->speed, c.speed);
  }
  Game::Config::LevelConfig::LevelData level;
  EXPECT_TRUE(Game::Battle::RemoteDataBaked::FindLevel(7, level)) << "the remote level data was parsed";
}

TEST_F(EntryAdverts, AGateThatOpensBeforeTheConfigsHaveLoadedIsNotHeard) {
  Remote(R"({"hien_qc": true, "show_open_ads": false, "level_data": ")" + std::string(kLevel7) + R"("})");
  platform::ServiceSettings::Current().analytics.dependencyStatus = "Missing";  // the gate's own opening never comes
  LaunchWithServices();
  gate->OnConfigFetched.Invoke();  // before the configs have loaded
  // Ample time for the configs to load. The entry starts listening only after that, and the early
  // event is not repeated for it.
  Seconds(3);
  // With app-open adverts switched off, a gate that was heard would have set speed 5, as in the
  // test above. The missing level below shows that the remote level data was not taken over
  // either.
  EXPECT_EQ(entry->speed, 1);
  Game::Config::LevelConfig::LevelData level;
  EXPECT_FALSE(Game::Battle::RemoteDataBaked::FindLevel(7, level));
}

}  // namespace
}  // namespace entry_test
