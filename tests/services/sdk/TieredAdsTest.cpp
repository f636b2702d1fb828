// The tiered full-screen adverts: fall-back and back-off, the interval, the
// one answer of each request, the reward, and the attribution events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "MediationFixture.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "services/sdk/AdCoverHook.h"
#include "services/sdk/VQ_Data.h"

namespace services_test {
namespace {

using VelquorSDK::VQ_Data;

// Both formats write to one call log of the service, so Loads picks out one operation. A test of
// one format then does not count the loads of the other.
class TieredAds : public MediationRun {
 protected:
  // The ids of the loads asked of the service, in order.
  Strings Loads(const std::string& operation) const {
    Strings ids;
    for (const auto& call : ads().Calls()) {
      if (call.name == operation) ids.push_back(call.adUnitId);
    }
    return ids;
  }
};

// Runs the same check for both formats: a round tries each tier once from the top, and after the
// last failure the format waits before it begins again.
TEST_F(TieredAds, WhenEveryTierFailsTheRoundsRepeatAfterAGrowingWait) {
  struct Case {
    const char* tag;
    const char* loadCall;
    bool rewarded;
  };
  for (const Case& c : {Case{"[Interstitials]", "LoadInterstitial", false}, Case{"[Rewarded]", "LoadRewardedAd", true}}) {
    SCOPED_TRACE(c.tag);
    Restart();
    // A fill of 0 makes every load of these three units fail. The other format gets the unit x,
    // which is not listed here and so keeps the general fill of 1.
    platform::ServiceSettings::Current().mediation.units = {{"a", 0}, {"b", 0}, {"c", 0}};
    Build(c.rewarded ? Strings{"x"} : Strings{"a", "b", "c"}, c.rewarded ? Strings{"a", "b", "c"} : Strings{"x"});

    // The round starts after each wait; the failed round ends 3 loads later.
    std::vector<float> roundStarts;
    manager->Init();
    const float dt = 0.05f;
    int seenRounds = 0;
    // Eight round starts need seven waits, 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s, plus 7 x 0.6 s
    // of loading, which is about 194 s. The limit of 200 s leaves little to spare, so a longer
    // wait needs a higher limit.
    for (float t = 0; t < 200 && roundStarts.size() < 8; t += dt) {
      Seconds(dt, dt);
      const int loads = static_cast<int>(Loads(c.loadCall).size());
      const int rounds = loads / 3;
      // A load count of 1, 4, 7 and so on means that the top tier has just been asked. With 4
      // loads, one round is complete and the second has begun.
      const bool roundBegan = loads % 3 == 1;
      // One load lasts 0.2 s, or about four steps, so the same count is seen several times.
      // seenRounds lets each round be recorded only at its first sight.
      if (roundBegan && rounds + 1 > seenRounds) {
        roundStarts.push_back(engine::Time::time());
        seenRounds = rounds + 1;
      }
    }
    ASSERT_EQ(roundStarts.size(), 8u);
    const Strings all = Loads(c.loadCall);
    const Strings firstRounds(all.begin(), all.begin() + 6);
    EXPECT_EQ(firstRounds, (Strings{"a", "b", "c", "a", "b", "c"}));
    // Each round: three loads of kLoad, then the wait.
    const float waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i) {
      // The first gap is 3 x 0.2 + 2 = 2.6 s. The tolerance of 0.15 s allows for callbacks that
      // are only seen at whole steps of 0.05 s.
      EXPECT_NEAR(roundStarts[i + 1] - roundStarts[i], 3 * kLoad + waits[i], 0.15f) << "after round " << i + 1;
    }
    const std::string tag = c.tag;
    EXPECT_TRUE(Logged(tag + " Loading Tier 0 ID: a"));
    EXPECT_TRUE(Logged(tag + " Load failed Tier 0 ID: a, error: no fill"));
    EXPECT_TRUE(Logged(tag + " Switching to Tier 1"));
    EXPECT_TRUE(Logged(tag + " Switching to Tier 2"));
    EXPECT_TRUE(Logged(tag + " Resetting to High tier and loading"));
    Strings backOffs;
    // Cutting at "retry" leaves the attempt number and the wait. The number goes on to #7 although
    // the wait no longer grows.
    for (const auto& line : LogsWith(tag + " Reached lowest tier")) backOffs.push_back(line.substr(line.find("retry")));
    EXPECT_EQ(backOffs, (Strings{"retry #1 after 2s", "retry #2 after 4s", "retry #3 after 8s", "retry #4 after 16s",
                                 "retry #5 after 32s", "retry #6 after 64s", "retry #7 after 64s"}));
  }
}

TEST_F(TieredAds, AFilledLowerTierServesTheShowAndAClosedAdvertStartsAgainAtTheTop) {
  ads().ScriptLoad("a", false);
  Build({"a", "b", "c"});
  StartAds();
  // StartAds leaves time for one load, which is the failing one of a. The further 0.2 s lets the
  // load of b finish.
  Seconds(kLoad);
  EXPECT_EQ(inter().CurrentTierIndex(), 1);
  EXPECT_TRUE(Logged("[Interstitials] Loaded Tier 1 ID: b"));
  inter().ForceResetInterTime();
  SetInterval(0);

  manager->ShowInterstitials(false, Answer());
  ASSERT_NE(ads().Showing(), nullptr);
  // The show must go to the tier that was filled, not to the first in the list.
  EXPECT_EQ(ads().CallNames("b").back(), "ShowInterstitial");
  EXPECT_TRUE(Logged("[Interstitials] Show Tier 1 ID: b, ready: True"));
  ASSERT_TRUE(CloseAdvert(1.1f));
  EXPECT_EQ(answers, std::vector<bool>{true});
  // Closing the advert puts the tier back to 0, clears the retry count and asks for a again,
  // although b was the one that had filled.
  EXPECT_EQ(inter().CurrentTierIndex(), 0);
  EXPECT_EQ(inter().RetryAttempt(), 0);
  EXPECT_EQ(Loads("LoadInterstitial").back(), "a");
  EXPECT_TRUE(Logged("[Interstitials] Hidden Tier 1 ID: b"));
}

TEST_F(TieredAds, AnEmptyTierListLeavesTheFormatUninitialisedAndItsRequestsAnsweredNo) {
  Build({}, {});
  StartAds();
  EXPECT_FALSE(inter().IsInit());
  EXPECT_FALSE(rewarded().IsInit());
  EXPECT_TRUE(Logged("[Interstitials] Ad Unit ID empty, aborting init"));
  EXPECT_TRUE(Logged("RewardedAds key empty, Aborting"));
  // Even a resume request, which skips the interval, is refused here. Both answers come within the
  // calls, as no time is stepped, and the service is never asked for a load.
  manager->ShowInterstitials(true, Answer());
  manager->ShowRewarded(Answer());
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(inter().IsInterstitialReady());
  EXPECT_FALSE(rewarded().IsRewardedAdReady());
  EXPECT_TRUE(Loads("LoadInterstitial").empty());
  EXPECT_TRUE(Loads("LoadRewardedAd").empty());
}

TEST_F(TieredAds, ATierListWithAnEmptyIdStaysUninitialisedAndSaysSoWhenAskedIfReady) {
  // The empty id stands at the top, and the usable b behind it does not rescue the format.
  Build({"", "b"});
  StartAds();
  EXPECT_FALSE(inter().IsInit());
  EXPECT_FALSE(inter().IsInterstitialReady());
  EXPECT_TRUE(Logged("interstitial ad unit id is null"));
}

TEST_F(TieredAds, ANormalRequestWaitsForTheIntervalAndAResumeRequestDoesNot) {
  SetInterval(60);
  Build();
  StartAds();
  inter().ForceResetInterTime();
  // Stops half a second short of the 60 s. The larger step of 0.05 s keeps the number of frames
  // down.
  Seconds(59.5f, 0.05f);
  EXPECT_NEAR(inter().TimeInter(), 59.5f, 0.03f);
  EXPECT_FALSE(manager->CanShowInterstitialCondition());
  manager->ShowInterstitials(false, Answer());
  EXPECT_EQ(answers, std::vector<bool>{false});
  const Strings refused = LogsWith("Interstitial threshold not reacherd");
  ASSERT_EQ(refused.size(), 1u);
  // The message ends with the seconds still to wait, 60 - 59.5 = 0.5. The 9 skips "reacherd " with
  // its space, so the search text must stay spelled as in the log.
  const float left = std::stof(refused[0].substr(refused[0].find("reacherd ") + 9));
  EXPECT_NEAR(left, 0.5f, 0.03f);
  EXPECT_EQ(ads().Showing(), nullptr);
  const Strings sent = AttributionNames();
  // A request refused by the interval stops before the eligible event is sent.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "af_inters_ad_eligible"), 0);

  // The timer still stands at about 59.5 s, so it is the true argument alone that lets this
  // request through.
  manager->ShowInterstitials(true, Answer());
  EXPECT_NE(ads().Showing(), nullptr);
  EXPECT_TRUE(MediationManager::IsShowingAds());
}

// At scale 0 five seconds add nothing; at scale 2 one second adds two. The tolerance of 0.06 is
// less than one scaled step of 0.1, so a single frame too many would show.
TEST_F(TieredAds, TheIntervalCountsScaledPlayTimeOnly) {
  Build();
  StartAds();
  inter().ForceResetInterTime();
  engine::Time::SetTimeScale(0);
  Seconds(5, 0.05f);
  EXPECT_EQ(inter().TimeInter(), 0);
  engine::Time::SetTimeScale(2);
  Seconds(1, 0.05f);
  EXPECT_NEAR(inter().TimeInter(), 2, 0.06f);
  // The scale is global to the engine, so it is put back to normal before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(TieredAds, ARewardedAdvertBetweenTwoInterstitialsNeitherRestartsNorFeedsTheInterval) {
  SetInterval(10);
  Build();
  StartAds();
  inter().ForceResetInterTime();
  Seconds(10.1f);
  manager->ShowInterstitials(false, Answer());
  ASSERT_TRUE(CloseAdvert(1.1f));  // the interval starts again here
  Seconds(6);
  manager->ShowRewarded(Answer());
  ASSERT_NE(ads().Showing(), nullptr);
  ASSERT_TRUE(CloseAdvert(5));  // on screen for 5 s
  Seconds(3);
  manager->ShowInterstitials(false, Answer());
  EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
  // About 6 s before the rewarded advert and 3 s after it count, plus the short steps around the
  // closings. Had the 5 s on screen counted, this would be above 14; had the advert restarted the
  // timer, it would be just over 3.
  EXPECT_NEAR(inter().TimeInter(), 9.15f, 0.15f);
  // One more second takes the timer past 10, so the next normal request shows.
  Seconds(1);
  manager->ShowInterstitials(false, Answer());
  EXPECT_NE(ads().Showing(), nullptr);
}

// Each case goes through Restart, which clears the answers, then Build, arrange, StartAds and the
// request. Whatever the outcome, one answer must arrive, the advert pause must be over and no
// callback may be left behind.
TEST_F(TieredAds, EveryRequestIsAnsweredOnce) {
  struct Case {
    const char* name;
    std::function<void(TieredAds&)> arrange;  // before the adverts start
    std::function<void(TieredAds&)> request;
    std::vector<bool> answers;
  };
  const auto nothing = [](TieredAds&) {};
  const Case cases[] = {
      {"interstitial refused by the interval", [](TieredAds& t) { t.SetInterval(1000); },
       [](TieredAds& t) { t.manager->ShowInterstitials(false, t.Answer()); }, {false}},
      {"interstitial not ready", [](TieredAds& t) { t.ads().ScriptLoad("inter_a", false); },
       [](TieredAds& t) { t.manager->ShowInterstitials(true, t.Answer()); }, {false}},
      {"interstitial closed", nothing,
       [](TieredAds& t) {
         t.manager->ShowInterstitials(true, t.Answer());
         t.CloseAdvert(1.1f);
       },
       {true}},
      {"interstitial that fails to display", [](TieredAds& t) { t.ads().ScriptDisplayFailure("inter_a"); },
       [](TieredAds& t) { t.manager->ShowInterstitials(true, t.Answer()); }, {false}},
      {"rewarded that fails to display", [](TieredAds& t) { t.ads().ScriptDisplayFailure("rewarded_a"); },
       [](TieredAds& t) { t.manager->ShowRewarded(t.Answer()); }, {false}},
      {"rewarded watched", nothing,
       [](TieredAds& t) {
         t.manager->ShowRewarded(t.Answer());
         t.CloseAdvert(2.1f);
       },
       {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Build();
    c.arrange(*this);
    StartAds();
    c.request(*this);
    // Leaves time for late callbacks. A second answer would lengthen the list and fail the
    // comparison.
    Seconds(3);
    EXPECT_EQ(answers, c.answers);
    EXPECT_FALSE(MediationManager::IsShowingAds()) << "the advert pause did not end";
    EXPECT_FALSE(inter().HasPendingCallBack());
    EXPECT_FALSE(rewarded().HasPendingCallBack());
  }
}

// The second request is made while the first is still being answered. A format that cleared its
// stored callback only after calling it would wipe out the second one, and that request would
// never be answered.
TEST_F(TieredAds, AnAnswerThatAsksForAnotherAdvertGetsThatOneAnsweredToo) {
  Build();
  StartAds();
  std::vector<std::string> heard;
  manager->ShowRewarded([&](bool first) {
    heard.push_back(first ? "first: reward" : "first: none");
    // A second rewarded advert straight from the first one's answer.
    manager->ShowRewarded([&](bool second) { heard.push_back(second ? "second: reward" : "second: none"); });
  });
  // The next load would otherwise begin only when the first advert closes, too late for a request
  // made from its answer.
  rewarded().LoadRewardedAd();  // a fresh one ready behind the first
  ASSERT_TRUE(CloseAdvert(2.1f));
  ASSERT_NE(ads().Showing(), nullptr) << "the second advert did not show";
  EXPECT_TRUE(MediationManager::IsShowingAds());
  // After 0.6 s the close button is up, as it appears after 0.5 s, but the reward needs 2 s. So
  // the second answer is no.
  ASSERT_TRUE(CloseAdvert(0.6f));
  EXPECT_EQ(heard, (Strings{"first: reward", "second: none"}));
}

TEST_F(TieredAds, ARewardedAdvertClosedBeforeItsRewardAnswersNo) {
  Build();
  StartAds();
  manager->ShowRewarded(Answer());
  EXPECT_TRUE(MediationManager::IsShowingAds());
  // One second lies between the close button at 0.5 s and the reward at 2 s, so the advert can be
  // closed but earns nothing.
  ASSERT_TRUE(CloseAdvert(1));
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(rewarded().CanReceiveReward());
  EXPECT_FALSE(Logged("[Rewarded] Reward received"));
  EXPECT_TRUE(Logged("[Rewarded] Hidden Tier 0 ID: rewarded_a"));
  EXPECT_FALSE(MediationManager::IsShowingAds());

  // Closing starts a new load, which needs this time before the second request can be served.
  Seconds(kLoad);
  manager->ShowRewarded(Answer());
  ASSERT_TRUE(CloseAdvert(2.1f));
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Logged("[Rewarded] Reward received Tier 0 ID: rewarded_a"));
  const Strings names = AttributionNames();
  for (const char* event : {"af_rewarded_api_called", "af_rewarded_ad_eligible", "af_rewarded_ad_displayed"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), event), names.end()) << event;
  }
}

TEST_F(TieredAds, ARewardedRequestWithNothingReadyAnswersNoAtOnce) {
  // The unit's fill is set to 0 as well, so that later attempts find nothing either.
  ads().ScriptLoad("rewarded_a", false);
  platform::ServiceSettings::Current().mediation.units = {{"rewarded_a", 0}};
  Build();
  StartAds();
  manager->ShowRewarded(Answer());
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(Logged("Rewarded Ad not ready"));
  EXPECT_FALSE(MediationManager::IsShowingAds());
}

TEST_F(TieredAds, DisplayedInterstitialsCountOverTheAppsLifetime) {
  struct Case {
    int before;
    Strings numbered;
  };
  // The numbered event follows the count after the show: 0 becomes 1 and 19 becomes 20, which both
  // have one, while 20 becomes 21, which sends only the plain event.
  const Case cases[] = {{0, {"af_inters_displayed_1"}}, {19, {"af_inters_displayed_20"}}, {20, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Restart();
    // Stored after Restart, which binds fresh preferences and would drop an earlier value.
    VQ_Data::SetInterDisplayedTime(c.before);
    Build();
    StartAds();
    int covers = 0;
    VelquorSDK::AdCoverHook::SetClose([&covers] { ++covers; });
    // A request may come without an answer callback; the advert shows and is counted all the same.
    manager->ShowInterstitials(true, nullptr);
    ASSERT_TRUE(CloseAdvert(1.1f));
    EXPECT_EQ(VQ_Data::InterDisplayedTime(), c.before + 1);
    EXPECT_TRUE(Logged("ads inters displayed count " + std::to_string(c.before + 1)));
    EXPECT_TRUE(MediationManager::IsSkipResumeAds());
    EXPECT_EQ(covers, 1) << "the advert cover is closed when the interstitial ends";
    Strings displayed;
    for (const auto& name : AttributionNames()) {
      // rfind with position 0 tests for a prefix, so the plain event and its numbered forms are
      // both picked up.
      if (name.rfind("af_inters_displayed", 0) == 0) displayed.push_back(name);
    }
    // The plain event is expected first and the numbered one, if there is one, right after it.
    Strings expected{"af_inters_displayed"};
    expected.insert(expected.end(), c.numbered.begin(), c.numbered.end());
    EXPECT_EQ(displayed, expected);
  }
}

}  // namespace
}  // namespace services_test
