// The mediation stand-in: when its callbacks arrive, how loads end, the
// full-screen adverts from show to close, refused shows, and the record of
// calls and events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MediationRun.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "platform/EventSink.h"
#include "platform/FullscreenAdvert.h"

namespace platform_test {
namespace {

using platform::FullscreenAdvert;
using Strings = std::vector<std::string>;

// Adds a helper to the shared run, whose SetUp has already set the timings and subscribed the
// callback record before a test body starts.
class Mediation : public MediationRun {
 protected:
  // Loads an interstitial or rewarded unit and waits for its callback.
  void Loaded(const std::string& id, bool rewarded = false) {
    rewarded ? client().LoadRewardedAd(id) : client().LoadInterstitial(id);
    // The wait outlasts the 0.5 s load latency by 0.1 s, so the callback is in heard, and a test
    // that wants only later events clears the list afterwards.
    Seconds(0.6f);
  }
};

TEST_F(Mediation, CallbacksArriveOnALaterFrameAfterTheirLatencyInRealTime) {
  engine::Time::SetTimeScale(0);  // advert time runs on real time
  int started = 0;
  client().OnSdkInitializedEvent.Add([&started] { ++started; });
  client().InitializeSdk({"house_a"});
  // This second call comes while the first start is still pending. The test expects one event and
  // the first call's unit list, so a repeat must neither restart nor replace it.
  client().InitializeSdk({"house_b"});
  EXPECT_FALSE(client().IsInitialized());
  // The start takes 0.2 s: at 0.15 s it must still be pending, and the further 0.1 s below brings
  // the total to 0.25 s, just past it.
  Seconds(0.15f);
  EXPECT_FALSE(client().IsInitialized());
  Seconds(0.1f);
  EXPECT_TRUE(client().IsInitialized());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(client().InitializedUnits(), Strings{"house_a"});

  // Even a latency of zero must not raise the callback inside LoadInterstitial; it is due in the
  // next frame, and the unit counts as ready only then.
  settings().loadLatency = 0;
  client().LoadInterstitial("house_a");
  EXPECT_TRUE(heard.empty()) << "a callback inside the call that caused it";
  EXPECT_FALSE(client().IsInterstitialReady("house_a"));
  Frames(1);
  EXPECT_EQ(heard, Strings{"loaded house_a"});
  EXPECT_TRUE(client().IsInterstitialReady("house_a"));
}

TEST_F(Mediation, EachLoadEndsInExactlyOneLoadedOrFailedCallback) {
  struct Case {
    const char* name;
    // These functions capture nothing; they reach the client and the settings through the
    // fixture's static accessors.
    std::function<void()> arrange;
    bool start;
    Strings heard;
  };
  // A script outranks the fill rate in both directions: a scripted failure beats the configured
  // fill of 1, and a scripted fill beats a rate of 0. A rate listed for house_b leaves house_a on
  // the general rate.
  const Case cases[] = {
      {"full fill", [] {}, true, {"loaded house_a"}},
      {"the unit never fills", [] { settings().units = {{"house_a", 0}}; }, true, {"load failed house_a"}},
      {"another unit's fill", [] { settings().units = {{"house_b", 0}}; }, true, {"loaded house_a"}},
      {"scripted no fill", [] { client().ScriptLoad("house_a", false); }, true, {"load failed house_a"}},
      {"scripted fill", [] { settings().fill = 0; client().ScriptLoad("house_a", true); }, true, {"loaded house_a"}},
      {"not started", [] {}, false, {"load failed house_a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: Restart rewrites the settings and empties the record, so arrange has to
    // come after it or its changes would be lost.
    Restart();
    if (c.start) Start();
    c.arrange();
    client().LoadInterstitial("house_a");
    // Far longer than the 0.5 s latency, so a second callback for the same load would also land in
    // heard and break the comparison.
    Seconds(3);
    EXPECT_EQ(heard, c.heard);
    // The unit is expected to be ready exactly when its load succeeded. front() needs a non-empty
    // list, which the cases all supply.
    EXPECT_EQ(client().IsInterstitialReady("house_a"), c.heard.front() == "loaded house_a");
  }
}

TEST_F(Mediation, ScriptedLoadsCountOneLoadEach) {
  Start();
  // One script is set for two loads: the first load uses it up and fails, and the second falls
  // back to the fill rate of 1 and succeeds.
  client().ScriptLoad("house_a", false);
  client().LoadInterstitial("house_a");
  client().LoadInterstitial("house_a");
  Seconds(0.6f);
  EXPECT_EQ(heard, (Strings{"load failed house_a", "loaded house_a"}));
}

TEST_F(Mediation, AnInterstitialCountsDownThenClosesOnceAndIsNoLongerReady) {
  Start();
  Loaded("house_a");
  // Drops the "loaded" entry, so the comparisons below start at the show.
  heard.clear();
  client().ShowInterstitial("house_a");
  FullscreenAdvert* advert = client().Showing();
  ASSERT_NE(advert, nullptr);
  // Showing uses up the load at once, before the displayed callback has arrived; another show
  // would need a new load.
  EXPECT_FALSE(client().IsInterstitialReady("house_a"));
  // The text starts at the 2 s that Configure gives interstitials.
  EXPECT_EQ(advert->CountdownText(), "2");
  auto* canvas = advert->GetComponentInParent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_GE(canvas->sortingOrder(), 32000);

  // 0.2 s covers the 0.1 s callback latency, so displayed and revenue have both arrived, in that
  // order.
  Seconds(0.2f);
  EXPECT_EQ(heard, (Strings{"displayed house_a", "revenue house_a INTER Velquor House Ads"}));
  // 0.2 + 1.5 = 1.7 s on screen, short of the 2 s countdown, so closing is refused and the button
  // stays hidden. The next wait of 0.4 s makes it 2.1 s.
  Seconds(1.5f);
  EXPECT_FALSE(advert->PressClose()) << "closed before its countdown ran out";
  EXPECT_FALSE(advert->CloseButton()->activeSelf());
  Seconds(0.4f);
  EXPECT_TRUE(advert->CloseButton()->activeSelf());
  EXPECT_EQ(advert->CountdownText(), "");
  ASSERT_TRUE(advert->PressClose());
  EXPECT_EQ(client().Showing(), nullptr);
  // A second press on an advert that is already closed is refused, which is why the record below
  // holds a single hidden entry.
  EXPECT_FALSE(advert->PressClose());
  Seconds(0.3f);
  EXPECT_EQ(Heard("hidden"), Strings{"hidden house_a"});

  // The event sink is separate from heard, so clearing that list did not touch it: the start and
  // the load from the top of the test are expected here too. Events of other services are filtered
  // out.
  Strings recorded;
  for (const auto& event : platform::EventSink::ReadAll()) {
    if (event.service == "mediation") recorded.push_back(event.name);
  }
  EXPECT_EQ(recorded, (Strings{"sdk_initialized", "ad_loaded", "ad_displayed", "ad_revenue_paid", "ad_hidden"}));
}

TEST_F(Mediation, ARewardedAdvertRewardsOnlyOnceItsCountdownHasRunOut) {
  struct Case {
    const char* name;
    float closeAt;
    Strings heard;
  };
  // The close times fall on either side of the 4 s reward countdown, and both lie past the 1 s
  // close delay: 1.5 s closes without a reward, 4.3 s with one. The reward has to be reported
  // before the hidden callback.
  const Case cases[] = {
      {"closed early", 1.5f, {"displayed house_r", "revenue house_r REWARDED Velquor House Ads", "hidden house_r"}},
      {"watched to the end", 4.3f,
       {"displayed house_r", "revenue house_r REWARDED Velquor House Ads", "reward house_r", "hidden house_r"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Start();
    Loaded("house_r", true);
    heard.clear();
    client().ShowRewardedAd("house_r");
    FullscreenAdvert* advert = client().Showing();
    ASSERT_NE(advert, nullptr);
    // No frame has passed since the show, so the 1 s close delay still holds and the press must
    // change nothing.
    EXPECT_FALSE(advert->PressClose()) << "closable before its close delay";
    EXPECT_EQ(advert->StatusText(), "Reward in 4 s");
    Seconds(c.closeAt);
    // The 4 repeats rewardedSeconds from Configure; change the two together, along with the status
    // text above.
    EXPECT_EQ(advert->RewardGranted(), c.closeAt > 4);
    ASSERT_TRUE(advert->PressClose());
    Seconds(0.5f);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(Mediation, ShowsThatCannotHappenReportDisplayFailedAndShowNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* error;
  };
  // The first two cases have no loaded advert to show. The last two load one first and then make
  // its display fail, once by script and once by a failure rate of 1.
  const Case cases[] = {
      {"not started", [] {}, "the mediation service has not started"},
      {"not loaded", [] { Start(); }, "the advert is not ready"},
      {"scripted failure",
       [] {
         Start();
         client().LoadInterstitial("house_a");
         Seconds(0.6f);
         client().ScriptDisplayFailure("house_a");
       },
       "the advert could not be displayed"},
      {"every display fails",
       [] {
         Start();
         client().LoadInterstitial("house_a");
         Seconds(0.6f);
         settings().displayFailRate = 1;
       },
       "the advert could not be displayed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    c.arrange();
    // Removes the "loaded" entry that some arrangements leave, so that the failure must be the
    // sole callback.
    heard.clear();
    client().ShowInterstitial("house_a");
    EXPECT_EQ(client().Showing(), nullptr);
    Seconds(0.3f);
    EXPECT_EQ(heard, Strings{std::string("display failed house_a: ") + c.error});
    // This also covers the cases that had a loaded advert: a failed display uses up the load, so
    // the unit needs loading again.
    EXPECT_FALSE(client().IsInterstitialReady("house_a"));
  }
}

TEST_F(Mediation, ASecondFullScreenAdvertIsRefusedWhileOneIsOnScreen) {
  Start();
  Loaded("house_a");
  Loaded("house_r", true);
  heard.clear();
  client().ShowInterstitial("house_a");
  // Asked for in the same frame as the first show, before its displayed callback; the advert
  // already counts as being on screen.
  client().ShowRewardedAd("house_r");
  Seconds(0.3f);
  EXPECT_EQ(Heard("display failed"), Strings{"display failed house_r: another advert is on screen"});
  // Unlike a failed display, a refusal because of another advert keeps the load, so the rewarded
  // unit can still be shown later.
  EXPECT_TRUE(client().IsRewardedAdReady("house_r"));
  ASSERT_NE(client().Showing(), nullptr);
  EXPECT_EQ(client().Showing()->format(), platform::AdFormat::Interstitial);
}

TEST_F(Mediation, TapsOnTheAdvertAreClicksAndTapsOnTheCloseButtonCloseIt) {
  // The taps travel through the engine's UI input, so the test sets up an event system with an
  // input module; the other tests press the advert directly.
  auto* events = engine::GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::StandaloneInputModule>();
  Start();
  Loaded("house_a");
  heard.clear();
  client().ShowInterstitial("house_a");
  FullscreenAdvert* advert = client().Showing();
  ASSERT_NE(advert, nullptr);
  Seconds(0.5f);  // settled
  Tap(Centre(ScreenRect(*advert->Creative())));
  Tap({5, 5});  // the backdrop: no click
  // Long enough for the 0.1 s callback latency. The exact comparison then proves that two taps
  // made one click.
  Seconds(0.2f);
  EXPECT_EQ(Heard("clicked"), Strings{"clicked house_a"});

  // With the 0.5 s and 0.2 s waits above, the advert has been up for more than 2.7 s, past its 2 s
  // countdown, so the close button is there to be tapped.
  Seconds(2);
  Tap(Centre(ScreenRect(*advert->CloseButton())));
  EXPECT_EQ(client().Showing(), nullptr);
  Seconds(0.2f);
  EXPECT_EQ(Heard("hidden"), Strings{"hidden house_a"});
}

TEST_F(Mediation, EveryCallIsLoggedWithItsUnitAndArguments) {
  // This call and the three after it come before the start, and the log must hold them as well, in
  // call order.
  client().SetExtraParameter("disable_b2b_ad_unit_ids", "house_a,house_r");
  client().SetHasUserConsent(false);
  client().SetDoNotSell(false);
  client().SetUserId("USER_ID");
  client().InitializeSdk({"house_banner", "house_a"});
  Seconds(0.3f);
  client().SetInterstitialExtraParameter("house_a", "disable_auto_retries", "true");
  client().LoadInterstitial("house_a");
  // The result is dropped on purpose: asking whether a unit is ready is itself a logged call.
  client().IsInterstitialReady("house_a");

  EXPECT_EQ(client().CallNames(), (Strings{"SetExtraParameter", "SetHasUserConsent", "SetDoNotSell", "SetUserId",
                                           "InitializeSdk", "SetInterstitialExtraParameter", "LoadInterstitial",
                                           "IsInterstitialReady"}));
  // The filter goes by the unit a call was made for. InitializeSdk and SetExtraParameter mention
  // house_a in their arguments, yet are not listed.
  EXPECT_EQ(client().CallNames("house_a"),
            (Strings{"SetInterstitialExtraParameter", "LoadInterstitial", "IsInterstitialReady"}));
  // Index 4 is the fifth call, InitializeSdk, whose detail joins the unit ids with commas.
  EXPECT_EQ(client().Calls()[4].detail, "house_banner,house_a");
  EXPECT_EQ(client().ExtraParameter("disable_b2b_ad_unit_ids"), "house_a,house_r");
  EXPECT_EQ(client().UnitExtraParameter("house_a", "disable_auto_retries"), "true");
  EXPECT_FALSE(client().HasUserConsent());
  EXPECT_EQ(client().UserId(), "USER_ID");
}

TEST_F(Mediation, TheShippedSettingsGiveEveryHouseUnitAFill) {
  // SetUp has already overwritten the current settings with test values and emptied the unit list;
  // the reset brings the shipped ones back, so they must be read after it.
  engine::Runtime::Reset();
  const platform::MediationSettings& shipped = platform::ServiceSettings::Current().mediation;
  EXPECT_FALSE(Logged("Service settings"));
  EXPECT_FALSE(shipped.units.empty());
  for (const auto& unit : shipped.units) {
    EXPECT_GE(unit.fill, 0) << unit.id;
    EXPECT_LE(unit.fill, 1) << unit.id;
  }
  // Were the close delay as long as the countdown, a rewarded advert could not be closed early,
  // without its reward.
  EXPECT_GT(shipped.rewardedSeconds, shipped.rewardedCloseDelay);
}

}  // namespace
}  // namespace platform_test
