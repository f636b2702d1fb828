// The mediation manager: its start, the formats it starts, the advert pause
// and the revenue of the formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "MediationFixture.h"
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "platform/EventSink.h"
#include "services/sdk/Banner.h"
#include "services/sdk/Mrec.h"
#include "services/sdk/VQ_Data.h"

namespace services_test {
namespace {

class Mediation : public MediationRun {};

// Build gives both platforms the same lists, so the iPhone list is then set apart: whichever id
// turns up shows which list was read. The first half expects the Android lists, the second half
// the iPhone ones.
TEST_F(Mediation, InitStartsTheServiceOnceWithEveryUnitIdOfThePlatform) {
  Build({"inter_a", "inter_b"}, {"rewarded_a", ""}, "banner", "");
  manager->INTERSTITIAL_LIST_IOS_ID = {"ios_inter"};
  manager->Init();
  // The second Init must add nothing, so the call list below holds each of the five start calls
  // once.
  manager->Init();
  EXPECT_TRUE(MediationManager::IsInitialize()) << "set before the service is ready";
  EXPECT_TRUE(MediationManager::IsSkipResumeAds());
  EXPECT_TRUE(Logged("====> Velquor SDK: InitializeMediation"));
  EXPECT_EQ(ads().CallNames(), (Strings{"SetExtraParameter", "SetHasUserConsent", "SetDoNotSell", "SetUserId",
                                        "InitializeSdk"}));
  // The interstitial ids come first, then the rewarded ones, joined by commas. An empty id still
  // takes its place, so {"rewarded_a", ""} leaves a trailing comma. The banner and mrec ids are
  // not part of this list.
  EXPECT_EQ(ads().ExtraParameter("disable_b2b_ad_unit_ids"), "inter_a,inter_b,rewarded_a,");
  // The order is banner, mrec, interstitials, rewarded. Empty ids are handed over too: the second
  // entry is the mrec id and the last one the second rewarded tier.
  EXPECT_EQ(ads().InitializedUnits(), (Strings{"banner", "", "inter_a", "inter_b", "rewarded_a", ""}));
  EXPECT_FALSE(ads().DoNotSell());
  EXPECT_EQ(ads().UserId(), "USER_ID");

  Restart();
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  Build({"inter_a"});
  manager->INTERSTITIAL_LIST_IOS_ID = {"ios_inter"};
  manager->Init();
  EXPECT_EQ(ads().ExtraParameter("disable_b2b_ad_unit_ids"), "ios_inter,rewarded_a");
  // The platform is set by hand, so it is also taken off the iPhone by hand before the test ends.
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(Mediation, TheServiceIsToldTheOutcomeOfTheConsentStep) {
  // An empty optional stands for a consent step that never reported: SetUserConsent is not called,
  // and the service is then told true. An explicit refusal has to reach it as false.
  const std::optional<bool> reported[] = {std::nullopt, false, true};
  for (const auto& outcome : reported) {
    SCOPED_TRACE(outcome ? (*outcome ? "consent given" : "consent refused") : "nothing reported");
    Restart();
    // The setter is static and is called before any manager exists. It comes after Restart, so
    // that each case begins from a new run, and before Init, which passes the outcome on.
    if (outcome) MediationManager::SetUserConsent(*outcome);
    Build();
    manager->Init();
    EXPECT_EQ(ads().HasUserConsent(), outcome.value_or(true));
  }
}

TEST_F(Mediation, OnceTheServiceIsReadyTheFormatsStartInOrder) {
  Build();
  StartAds();
  EXPECT_TRUE(rewarded().IsInit());
  EXPECT_TRUE(inter().IsInit());
  EXPECT_TRUE(manager->BannerAd()->_isInit);
  EXPECT_TRUE(manager->MrecAd()->_isInit);
  // The call log also holds the setup calls of the service, so only the four calls that start a
  // format are kept. Comparing the whole list checks both their order and that each happened once
  // within the 0.4 s that StartAds steps.
  Strings starts;
  for (const auto& name : ads().CallNames()) {
    if (name == "LoadRewardedAd" || name == "LoadInterstitial" || name == "CreateBanner" || name == "CreateMRec")
      starts.push_back(name);
  }
  EXPECT_EQ(starts, (Strings{"LoadRewardedAd", "LoadInterstitial", "CreateBanner", "CreateMRec"}));
  EXPECT_EQ(ads().UnitExtraParameter("inter_a", "disable_auto_retries"), "true");
  EXPECT_EQ(ads().UnitExtraParameter("rewarded_a", "disable_auto_retries"), "true");
  EXPECT_TRUE(Logged("[Interstitials] Initialized with tiers: inter_a"));
  EXPECT_TRUE(Logged("[Rewarded] Initialized with tiers: rewarded_a"));
  EXPECT_TRUE(Logged("Initialize BannerAds"));
  EXPECT_TRUE(Logged("Initialize MRecAds"));
}

// The switch is stored before Build, so the formats find it off when the service becomes ready.
// Rewarded adverts ignore it. The other three formats must still accept requests without having
// been initialised.
TEST_F(Mediation, WithTheMasterSwitchOffOnlyRewardedAdvertsStartAndTheOthersAnswerNoSafely) {
  VelquorSDK::VQ_Data::SetMediationEnableAd(false);
  Build();
  // Before anything started, and after: every readiness test answers no.
  EXPECT_FALSE(manager->CanShowInterstitial());
  EXPECT_FALSE(manager->IsRewardedAvailable());
  StartAds();
  EXPECT_TRUE(rewarded().IsInit());
  EXPECT_FALSE(inter().IsInit());
  EXPECT_FALSE(inter().IsInterstitialReady());
  EXPECT_FALSE(manager->CanShowInterstitial());
  EXPECT_FALSE(manager->CanShowInterstitialCondition());
  EXPECT_TRUE(manager->IsRewardedAvailable());

  // No time is stepped after these requests, so the interstitial's refusal has to come within the
  // call itself. The banner and mrec requests take no answer; their missing views show that
  // nothing was created.
  manager->ShowInterstitials(false, Answer());
  manager->ShowBanner(true);
  manager->ShowMrec(true);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(Logged("[Interstitials] Not initialized, cannot show"));
  EXPECT_FALSE(manager->IsShowBanner());
  EXPECT_FALSE(manager->IsShowMrec());
  EXPECT_EQ(ads().View("banner"), nullptr);
  EXPECT_EQ(ads().View("mrec"), nullptr);
}

// Four toggles make only two changes, so listeners hear {true, false}. Between them the
// interstitial timer stands still.
TEST_F(Mediation, TheAdvertPauseChangesOnlyOnAChangeAndHoldsTheIntervalTimer) {
  Build();
  StartAds();
  std::vector<bool> raised;
  MediationManager::OnAdsStateChange().Add([&raised](bool showing) { raised.push_back(showing); });
  manager->ToggleIsShowingAds(true);
  manager->ToggleIsShowingAds(true);
  EXPECT_TRUE(MediationManager::IsShowingAds());
  EXPECT_TRUE(inter().Paused());
  const float counted = inter().TimeInter();
  Seconds(1);
  // Exact equality is meant here: not one frame of the paused second may be counted.
  EXPECT_EQ(inter().TimeInter(), counted);

  manager->ToggleIsShowingAds(false);
  manager->ToggleIsShowingAds(false);
  EXPECT_FALSE(inter().Paused());
  Seconds(1);
  // After the pause a full second counts again. The bound of 0.9 leaves room for a few frames of
  // 1/60 s.
  EXPECT_GT(inter().TimeInter(), counted + 0.9f);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

// The analytics latencies add up to 5 + 0.2 + 0.05 = 5.25 s, while the advert is paid after about
// 0.6 s (0.4 in StartAds, 0.2 after the show). The payment therefore waits in
// _listTempImpressionData until the later 5 s step takes the run past readiness.
TEST_F(Mediation, RevenuePaidBeforeAnalyticsStartedIsSentLaterWithThePaymentTimeParameters) {
  platform::ServiceSettings::Current().analytics.dependencyLatency = 5;
  platform::ServiceSettings::Current().mediation.revenue.rewarded = 0.025;
  StartManager();
  Build();
  StartAds();
  manager->ShowRewarded(Answer());
  Seconds(0.2f);
  ASSERT_EQ(manager->_listTempImpressionData.size(), 1u);
  // Paid now; what the service would report later no longer matters.
  platform::ServiceSettings::Current().mediation.networkName = "Another Network";
  EXPECT_TRUE(client().SentEvents().empty());
  const auto& revenues = platform::AttributionClient::Instance().AdRevenue().SentRevenues();
  ASSERT_EQ(revenues.size(), 1u) << "the revenue connector is told at once";
  EXPECT_EQ(revenues[0].name, "Velquor House Ads");
  EXPECT_EQ(revenues[0].params["source_code"], 3);
  EXPECT_EQ(revenues[0].params["revenue"], 0.025);
  EXPECT_EQ(revenues[0].params["currency"], "USD");

  Seconds(5);
  ASSERT_TRUE(VelquorSDK::AnalyticsManager::IsReady());
  EXPECT_TRUE(manager->_listTempImpressionData.empty());
  const platform::SentEvent* impression = nullptr;
  for (const auto& e : client().SentEvents()) {
    if (e.name == "ad_impression") impression = &e;
  }
  ASSERT_NE(impression, nullptr);
  // The whole text is compared, so names, values and key order must all match. The source is still
  // "Velquor House Ads", although the network name was changed after payment, which shows that the
  // parameters were kept from that moment.
  EXPECT_EQ(impression->params.dump(),
            R"({"ad_platform":"VelquorMediation","ad_source":"Velquor House Ads","ad_unit_name":"rewarded_a",)"
            R"("ad_format":"REWARDED","value":0.025,"currency":"USD"})");
}

TEST_F(Mediation, EveryFormatReportsItsRevenueOnceAnalyticsIsReady) {
  StartManager();
  Build();
  StartAds();
  manager->ShowBanner(true);
  manager->ShowMrec(true);
  manager->ShowRewarded(Answer());
  Seconds(0.2f);
  // The rewarded advert is closed first, so that the interstitial is requested with no full-screen
  // advert left on screen.
  ASSERT_TRUE(CloseAdvert(2));
  // This puts the timer at 0, and an interval of 0 then lets the normal request through in the
  // same frame.
  inter().ForceResetInterTime();
  SetInterval(0);
  manager->ShowInterstitials(false, Answer());
  Seconds(0.2f);
  Strings formats;
  for (const auto& e : client().SentEvents()) {
    if (e.name == "ad_impression") formats.push_back(e.params["ad_format"]);
  }
  // The order in which the formats are paid is not under test, so the names are sorted. The list
  // keeps duplicates, so a format that reported twice would fail the comparison.
  std::sort(formats.begin(), formats.end());
  EXPECT_EQ(formats, (Strings{"BANNER", "INTER", "MREC", "REWARDED"}));
}

}  // namespace
}  // namespace services_test
