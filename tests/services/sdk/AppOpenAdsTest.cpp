// App-open adverts on our ad network stand-in: the launch rules of the
// loading screen's question, the expiry, the retries of failed loads, the
// advert pause, the decision on return from the background, and the revenue
// reports.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "MediationFixture.h"
#include "engine/core/GameObject.h"
#include "framework/core/KitTime.h"
#include "game/data/GameData.h"
#include "platform/AdNetworkClient.h"
#include "services/facade/KitSDK.h"
#include "services/sdk/AppOpenAdManager.h"
#include "services/sdk/SDKManager.h"

namespace {

using KIT::Template::Scripts::GameData;
using KIT::Template::Scripts::KitSDK;
using VelquorSDK::Scripts::AppOpenAdManager;
using Strings = std::vector<std::string>;

// The cases fill this by position, so the order of the fields matters: {true, false} turns off
// just firstOpen, and the fields left out stay true.
struct Switches {
  bool showOpenAds = true, firstOpen = true, resume = true, openAdsResume = true;
};

// Adds short ad network latencies and a clock of its own to the mediation run. Stepping frames
// doesn't move that clock; a test changes now to make an advert expire without simulating hours.
class AppOpenAds : public services_test::MediationRun {
 protected:
  void SetUp() override {
    MediationRun::SetUp();
    auto& n = platform::ServiceSettings::Current().adNetwork;
    n.initLatency = 0.1f;
    n.loadLatency = 0.2f;
    n.callbackLatency = 0.05f;
    n.appOpenSeconds = 1;
    GameData::Load();
    // The clock reads now on each call, so a later change to now takes effect at once.
    KIT::KitTime::SetClock([this] { return now; });
  }

  // The remote switches as the fetch writes them, the mediation layer and
  // the app-open service started, an advert held.
  void Start(Switches s, int appOpenCount = 2) {
    // The values file has to be written before RunCycle, which is when the fetch reads it.
    RemoteValues(std::string(R"({"mediation_enable_ad": true, "ads_interval": 30, "level_show_inter": 1,)") +
                 R"("show_open_ads": )" + Bool(s.showOpenAds) + R"(, "show_open_ads_first_open": )" +
                 Bool(s.firstOpen) + R"(, "resume_ads": )" + Bool(s.resume) + R"(, "show_open_ads_resume": )" +
                 Bool(s.openAdsResume) + "}");
    KitSDK::AppOpenCount().Set(appOpenCount);
    Build();
    RunCycle();
    appOpen = engine::GameObject::Create("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
    // The listeners are added before Init so that heard holds the events from the start.
    appOpen->OnAdOpenedEvent.Add([this] { heard.push_back("opened"); });
    appOpen->OnAdClosedEvent.Add([this] { heard.push_back("closed"); });
    StartAds();
    appOpen->Init();
    // Covers the 0.1 s start and the 0.2 s load, so an advert is held when Start returns.
    Seconds(0.5f);
    // A mark left set would make the first return from the background show nothing, whatever the
    // test is about.
    MediationManager::SetIsSkipResumeAds(false);
  }

  static const char* Bool(bool b) { return b ? "true" : "false"; }
  static platform::AdNetworkClient& network() { return platform::AdNetworkClient::Instance(); }

  // Both calls come without a frame between them. The resume decision follows later, so the caller
  // has to step time before looking at the result.
  void LeaveAndReturn() {
    engine::HeadlessBackend::Pause(true);
    engine::HeadlessBackend::Pause(false);
  }

  // In the game past level 1, where resume adverts may show.
  static void InGame(int level = 2) {
    KitSDK::SetIsEnterGameUseForAdsResume(true);
    GameData::Instance()->level = level;
  }

  // Waits out the advert's 1 s before pressing close, then 0.1 s more so that the 0.05 s callback
  // has arrived. It returns false when no advert is showing or the press is refused.
  bool CloseAppOpen() {
    platform::FullscreenAdvert* advert = network().Showing();
    if (!advert) return false;
    Seconds(1.05f);
    if (!advert->PressClose()) return false;
    Seconds(0.1f);
    return true;
  }

  std::vector<platform::SentEvent> Impressions() const {
    std::vector<platform::SentEvent> found;
    for (const auto& e : platform::AnalyticsClient::Instance().SentEvents()) {
      if (e.name == "ad_impression") found.push_back(e);
    }
    return found;
  }

  // 365 * 50 = 18250 whole days plus 9 hours from the zero of DateTime, which is why the time of
  // day is 09:00.
  KIT::DateTime now = KIT::DateTime{} + std::chrono::hours(24 * 365 * 50 + 9);  // 09:00
  // Belongs to its game object. Start replaces the pointer for the new run after a Restart.
  AppOpenAdManager* appOpen = nullptr;
  // SetUp doesn't clear this, so after a Restart it would still hold the entries of the run
  // before.
  Strings heard;
};

// An open count of 1 is the first launch, the one launch that the first-open switch governs; with
// a count of 2 the same switch setting lets the advert show.
TEST_F(AppOpenAds, TheLoadingScreenQuestionFollowsTheSwitchesTheOpenCountAndTheExpiry) {
  struct Case {
    const char* name;
    Switches switches;
    int appOpenCount;
    float hoursLater;
    bool shows;
  };
  const std::vector<Case> cases{
      {"all on, first launch", {}, 1, 0, true},
      {"first opens off, first launch", {true, false}, 1, 0, false},
      {"first opens off, second launch", {true, false}, 2, 0, true},
      {"app-open adverts off", {false, true}, 2, 0, false},
      {"just before the expiry", {}, 2, 3.99f, true},
      {"at the expiry, four hours after the load", {}, 2, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is a fresh launch within one test, so the set-up is run again by hand after the
    // restart.
    Restart();
    SetUp();
    Start(c.switches, c.appOpenCount);
    // Proves that an advert is held, so a refusal below comes from the switches or the expiry and
    // not from a missing advert.
    ASSERT_TRUE(appOpen->CanShowAd());
    // The clock isn't set back between cases, but each case loads its advert at the current time,
    // so the hours count from that load. 3.99 hours is 3:59:24 and still shows; exactly 4 hours
    // already counts as expired.
    now += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<float, std::ratio<3600>>(c.hoursLater));
    EXPECT_EQ(appOpen->ShowAppOpenAd(), c.shows);
    Seconds(0.1f);
    EXPECT_EQ(network().Showing() != nullptr, c.shows);
  }
}

TEST_F(AppOpenAds, FailedLoadsAreRetriedAtOnceUntilTheEntrySceneStopsThem) {
  Build();
  RunCycle();
  appOpen = engine::GameObject::Create("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
  // Two loads fail and the third fills. The 0.1 s start and three loads of 0.2 s fit into the
  // second stepped below, and each failure leaves one "reload open ad" line.
  network().ScriptLoad(false);
  network().ScriptLoad(false);
  appOpen->Init();
  Seconds(1);
  EXPECT_TRUE(appOpen->CanShowAd());
  EXPECT_EQ(LogsWith("reload open ad").size(), 2u);

  // With the loop stopped a failed load is final: the line count stays at 2. The advert held
  // before is gone too, as a new load gives it up.
  appOpen->SetStopLoopLoadAOA(true);
  network().ScriptLoad(false);
  appOpen->LoadAppOpenAd();
  Seconds(1);
  EXPECT_FALSE(appOpen->CanShowAd());
  EXPECT_EQ(LogsWith("reload open ad").size(), 2u);
}

TEST_F(AppOpenAds, AnOpenAdvertHoldsTheAdvertPauseAndItsCloseLoadsTheNextOne) {
  Start({});
  // Lets the interstitial's interval counter grow past 1, so that a value below 0.2 after the
  // close can only mean it was started over.
  Seconds(5);
  ASSERT_GT(inter().TimeInter(), 1);
  ASSERT_TRUE(appOpen->ShowAppOpenAd());
  Seconds(0.1f);
  EXPECT_EQ(heard, Strings{"opened"});
  EXPECT_TRUE(MediationManager::IsShowingAds());
  ASSERT_TRUE(CloseAppOpen());
  EXPECT_EQ(heard, (Strings{"opened", "closed"}));
  EXPECT_FALSE(MediationManager::IsShowingAds());
  EXPECT_LT(inter().TimeInter(), 0.2f) << "the interstitial interval starts over";
  // Longer than the 0.2 s load latency, so the load begun by the close has finished.
  Seconds(0.3f);
  EXPECT_TRUE(appOpen->CanShowAd()) << "a new advert is loaded";

  // ShowAppOpenAd answers true even for an opening that is going to fail, so its result alone
  // doesn't mean that an advert is on screen. The pause must be released all the same.
  network().ScriptShowFailure();
  ASSERT_TRUE(appOpen->ShowAppOpenAd());
  Seconds(0.1f);
  EXPECT_EQ(heard.back(), "closed") << "a failed opening ends like a close";
  EXPECT_FALSE(MediationManager::IsShowingAds());
}

TEST_F(AppOpenAds, TheReturnFromTheBackgroundDecidesAfterHalfASecond) {
  // before runs after Start and ahead of the trip to the background. shows names the client
  // expected to have an advert on screen: the ad network for "app open", the mediation layer for
  // "interstitial", neither for "".
  struct Case {
    const char* name;
    Switches switches;
    std::function<void(AppOpenAds&)> before;
    const char* shows;  // "app open", "interstitial" or ""
  };
  const std::vector<Case> cases{
      {"in the game past level 1", {}, [](AppOpenAds&) { InGame(); }, "app open"},
      {"level 1", {}, [](AppOpenAds&) { InGame(1); }, ""},
      {"before the loading screen has gone", {}, [](AppOpenAds&) { GameData::Instance()->level = 5; }, ""},
      {"after an advert's display", {}, [](AppOpenAds&) {
         InGame();
         MediationManager::SetIsSkipResumeAds(true);
       }, ""},
      {"resume adverts off", {true, true, false, true}, [](AppOpenAds&) { InGame(); }, ""},
      {"app-open adverts off at launch only", {false, false, true, true}, [](AppOpenAds&) { InGame(); }, "app open"},
      {"an interstitial behind the cover", {true, true, true, false}, [](AppOpenAds&) { InGame(); }, "interstitial"},
      {"no interstitial ready", {true, true, true, false}, [](AppOpenAds& t) {
         InGame();
         // The loaded interstitial is used up by a display that fails, and the two scripted load
         // failures keep a replacement from being ready at the return.
         t.ads().ScriptDisplayFailure("inter_a");
         t.inter().ShowInterstitial(true, {});  // spends the loaded one
         t.ads().ScriptLoad("inter_a", false);
         t.ads().ScriptLoad("inter_a", false);
         Seconds(0.1f);
         // Cleared so that the empty result comes from the missing interstitial and not from the
         // skip mark.
         MediationManager::SetIsSkipResumeAds(false);
       }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    SetUp();
    Start(c.switches);
    c.before(*this);
    LeaveAndReturn();
    // The first look is at 0.4 s and the second at 0.7 s, one on each side of the half second.
    Seconds(0.4f);
    EXPECT_FALSE(network().Showing()) << "before half a second";
    Seconds(0.3f);
    const std::string shows = c.shows;
    EXPECT_EQ(network().Showing() != nullptr, shows == "app open");
    EXPECT_EQ(ads().Showing() != nullptr, shows == "interstitial");
  }
}

// The mark is used up by the check that honours it. It covers one return, and the second one shows
// an advert again.
TEST_F(AppOpenAds, OnlyTheFirstReturnAfterAnAdvertsDisplayIsSkipped) {
  Start({});
  InGame();
  MediationManager::SetIsSkipResumeAds(true);
  LeaveAndReturn();
  Seconds(0.7f);
  EXPECT_FALSE(network().Showing());
  EXPECT_FALSE(MediationManager::IsSkipResumeAds()) << "the resume check cleared the mark";
  LeaveAndReturn();
  Seconds(0.7f);
  EXPECT_TRUE(network().Showing());
}

TEST_F(AppOpenAds, RevenueWaitsForAnalyticsTwoThenFourSeconds) {
  // Keeps analytics from being ready at the first look after 2 s, so the report has to wait the
  // further 4 s.
  platform::ServiceSettings::Current().analytics.dependencyLatency = 3.5f;
  Build();
  appOpen = engine::GameObject::Create("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
  Seconds(1.0f / 60);
  ASSERT_FALSE(VelquorSDK::AnalyticsManager::IsReady());
  platform::AppOpenAd paid("unit", {"r-1", {"source_id", "Source"}});
  appOpen->LogAdImpression(paid, {2500, "USD"});
  EXPECT_EQ(platform::AttributionClient::Instance().AdRevenue().SentRevenues().size(), 1u)
      << "the revenue connector is told at once";
  Seconds(3.7f);
  ASSERT_TRUE(VelquorSDK::AnalyticsManager::IsReady());
  // 3.7 + 2.1 = 5.8 s since the report. Analytics has been ready for a while, but the second look
  // comes at 2 + 4 = 6 s, which the next 0.3 s pass.
  Seconds(2.1f);
  EXPECT_TRUE(Impressions().empty()) << "sent before the 6-second mark";
  Seconds(0.3f);
  ASSERT_EQ(Impressions().size(), 1u);
  const nlohmann::ordered_json params = Impressions()[0].params;
  EXPECT_EQ(params["ad_format"], "Open Ads");
  EXPECT_EQ(params["ad_source"], "Source");
  EXPECT_EQ(params["ad_unit_name"], "source_id");
  // The paid amount comes in millionths of the currency: 2500 / 1,000,000 = 0.0025.
  EXPECT_DOUBLE_EQ(params["value"].get<double>(), 0.0025);
  EXPECT_EQ(params["currency"], "USD");
}

TEST_F(AppOpenAds, RevenueNamesTheAdvertThatPaidEvenOnceAnotherIsHeld) {
  Start({});
  // This shared pointer keeps the first advert alive after the manager has replaced it, so that it
  // can still report a payment.
  std::shared_ptr<platform::AppOpenAd> first = appOpen->appOpenAd;
  ASSERT_TRUE(first);
  // Changed after the first advert was loaded, so a report that took its source from the advert
  // now held would give this name.
  platform::ServiceSettings::Current().adNetwork.sourceName = "Later Source";
  appOpen->LoadAppOpenAd();
  Seconds(0.3f);
  ASSERT_NE(appOpen->appOpenAd, first);
  first->OnAdPaid.Invoke({1000, "USD"});
  ASSERT_EQ(Impressions().size(), 1u);
  EXPECT_EQ(Impressions()[0].params["ad_source"], "Velquor House Ads");
}

TEST_F(AppOpenAds, RevenueForAnAnalyticsManagerThatIsGoneIsDroppedWithAWarning) {
  Start({});
  engine::GameObject::Destroy(&VelquorSDK::AnalyticsManager::Instance()->gameObject());
  // Gives the destruction a few frames to take effect before the report is made.
  Seconds(0.05f);
  platform::AppOpenAd paid("unit", {"r-1", {"id", "Source"}});
  appOpen->LogAdImpression(paid, {1000, "USD"});
  EXPECT_TRUE(Impressions().empty());
  EXPECT_FALSE(LogsWith("analytics manager is gone").empty());

  // A tracking event is dropped with a log line as well, instead of being queued for a manager
  // that will not come back.
  VelquorSDK::SDKManager::AddTrackingEvent("ev_after_the_end");
  EXPECT_FALSE(LogsWith("the event ev_after_the_end is dropped").empty());
}

}  // namespace
