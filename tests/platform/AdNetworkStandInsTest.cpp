// Our ad network stand-in (app-open adverts, the app-state notifier, the
// consent service) and our store stand-in (the immediate update's panel and
// the review panel): what they answer, on which frame, and what they leave
// in the event record.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "platform/AdNetworkClient.h"
#include "platform/ConsentService.h"
#include "platform/EventSink.h"
#include "platform/FullscreenAdvert.h"
#include "platform/ReviewFlow.h"
#include "platform/ServiceDialog.h"
#include "platform/ServiceSettings.h"
#include "platform/StoreClient.h"

namespace {

using namespace platform;
using engine::HeadlessBackend;

// Fixture for the advert, consent and store tests. It sets short latencies, moves the headless
// clock past them by hand, and judges results by two ordered lists: the advert callbacks in heard
// and the event record filtered by Recorded.
class StandIns : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The waits in the tests are measured against these figures: 0.2 s outlasts the 0.1 s start,
    // 0.3 s outlasts the 0.2 s load, and 0.1 s outlasts the 0.05 s callback delay. Raising a
    // latency here means raising the matching waits.
    auto& n = ServiceSettings::Current().adNetwork;
    n.initLatency = 0.1f;
    n.loadLatency = 0.2f;
    n.callbackLatency = 0.05f;
    // Long enough for a press on the close button to be refused 0.1 s after Show() and accepted
    // 1.0 s later.
    n.appOpenSeconds = 1;
    n.appOpenFill = 1;
    n.consentLatency = 0.1f;
    n.consentRegion = "EEA";
    ServiceSettings::Current().store.latency = 0.1f;
  }

  static AdNetworkClient& network() { return AdNetworkClient::Instance(); }
  static void Seconds(float s) { HeadlessBackend::StepSeconds(s); }

  // Keeps the order of the record and drops the other services, so comparing the whole list also
  // catches an extra, missing or misplaced event.
  std::vector<std::string> Recorded(const std::string& service) const {
    std::vector<std::string> names;
    for (const SentEvent& e : EventSink::ReadAll()) {
      if (e.service == service) names.push_back(e.name);
    }
    return names;
  }

  // Needs a started SDK, as a load before that answers with an error. The result is null when the
  // load failed or had not answered in time, so callers assert on it first.
  std::shared_ptr<AppOpenAd> LoadOne() {
    std::shared_ptr<AppOpenAd> loaded;
    AppOpenAd::Load("unit", AdRequest{}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdNetworkError>) {
      loaded = std::move(ad);
    });
    // The callback writes to a local by reference, so the 0.2 s load has to answer before this
    // method returns.
    Seconds(0.3f);
    return loaded;
  }

  // Call this before Show(). The handlers append to heard in the order in which they are raised,
  // and they capture the fixture itself.
  void Listen(AppOpenAd& ad) {
    ad.OnAdFullScreenContentOpened.Add([this] { heard.push_back("opened"); });
    ad.OnAdImpressionRecorded.Add([this] { heard.push_back("impression"); });
    // Amount and currency become part of the text, so a single comparison such as "paid 9000 USD"
    // checks both along with the position of the event.
    ad.OnAdPaid.Add([this](AdValue v) { heard.push_back("paid " + std::to_string(v.Value) + " " + v.CurrencyCode); });
    ad.OnAdClicked.Add([this] { heard.push_back("clicked"); });
    ad.OnAdFullScreenContentClosed.Add([this] { heard.push_back("closed"); });
    ad.OnAdFullScreenContentFailed.Add([this](AdNetworkError) { heard.push_back("failed"); });
  }

  // Callbacks in order of arrival. A test that shows an advert twice clears it in between, so that
  // the second list stands alone.
  std::vector<std::string> heard;
};

// Goes through three states of the network in turn: not started, started with a scripted failure,
// and started with the fill taken from the settings.
TEST_F(StandIns, AppOpenLoadsAnswerOnceOnALaterFrameAndFillAsScripted) {
  int answers = 0;
  // Even a load that cannot succeed calls back, with a null advert and an error, so a caller
  // waiting for the answer is not left hanging.
  AppOpenAd::Load("unit", AdRequest{}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdNetworkError> error) {
    ++answers;
    EXPECT_FALSE(ad);
    EXPECT_TRUE(error);
  });
  EXPECT_EQ(answers, 0) << "answered inside the call";
  Seconds(0.3f);
  EXPECT_EQ(answers, 1) << "a load before the SDK started fails";

  bool started = false;
  // Starting follows the same rule as loading: the callback comes on a later frame, and started is
  // still false when Initialize returns.
  network().Initialize([&] { started = true; });
  EXPECT_FALSE(started);
  Seconds(0.2f);
  ASSERT_TRUE(started);

  // The script covers one load. The first request takes the scripted failure, the second falls
  // back to appOpenFill = 1 and fills, which gives {false, true}.
  network().ScriptLoad(false);
  std::vector<bool> filled;
  for (int i = 0; i < 2; ++i) {
    AppOpenAd::Load("unit", AdRequest{}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdNetworkError> error) {
      // Counts as filled only with an advert and no error, so an answer carrying both or neither
      // would show up as false.
      filled.push_back(ad != nullptr && !error);
    });
  }
  Seconds(0.3f);
  EXPECT_EQ(filled, (std::vector<bool>{false, true}));
}

// Follows one advert from load to close, then shows it again. The advert is good for one showing,
// and the second attempt ends in a failure event.
TEST_F(StandIns, AShownAppOpenAdvertOpensPaysAndClosesAndCannotShowTwice) {
  network().Initialize({});
  Seconds(0.2f);
  std::shared_ptr<AppOpenAd> ad = LoadOne();
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShowAd());
  EXPECT_EQ(ad->GetResponseInfo().GetLoadedAdapterResponseInfo().AdSourceName, "Velquor House Ads");
  Listen(*ad);
  // Show() raises nothing inside the call, yet the advert stops being showable at once. A second
  // Show() therefore cannot pass the CanShowAd() check while the first is still opening.
  ad->Show();
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(ad->CanShowAd());
  Seconds(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression", "paid 9000 USD"}));
  FullscreenAdvert* screen = network().Showing();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->format(), AdFormat::AppOpen);
  // Only 0.1 s of the 1 s advert has passed, so the press is refused and the advert stays up.
  // After another 1.0 s the same press is accepted.
  EXPECT_FALSE(screen->PressClose()) << "the close button is not up yet";
  Seconds(1.0f);
  ASSERT_TRUE(screen->PressClose());
  // The closed event is also delayed by callbackLatency. From here on the test asks Showing()
  // again and leaves the old screen pointer alone.
  Seconds(0.1f);
  EXPECT_EQ(heard.back(), "closed");
  EXPECT_FALSE(network().Showing());

  heard.clear();
  // The used advert reports the failure through its event, again on a later frame. Because heard
  // was cleared, the comparison also proves that no opened or impression event came with it.
  ad->Show();
  Seconds(0.1f);
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
  // The record spans the whole test: the start, the load made by LoadOne(), the full showing, and
  // the refused second one.
  EXPECT_EQ(Recorded("ad_network"),
            (std::vector<std::string>{"sdk_initialized", "app_open_loaded", "app_open_opened", "app_open_impression",
                                      "app_open_paid", "app_open_closed", "app_open_failed_to_open"}));
}

TEST_F(StandIns, ADestroyedAdvertRaisesNothingMore) {
  network().Initialize({});
  Seconds(0.2f);
  std::shared_ptr<AppOpenAd> ad = LoadOne();
  ASSERT_TRUE(ad);
  Listen(*ad);
  ad->Show();
  // Destroyed in the same frame as Show(), while the opened event is still waiting out its 0.05 s.
  // The 2 s that follow would cover the advert's whole course, so an empty list means the pending
  // events were dropped.
  ad->Destroy();
  Seconds(2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(StandIns, TheAppStateNotifierFollowsPauseAndResume) {
  std::vector<AppState> states;
  network().AppStateChanged().Add([&](AppState s) { states.push_back(s); });
  // No frame is stepped between these calls and the check, so the notifier has to raise its event
  // inside Pause(). The SDK need not be started for it.
  HeadlessBackend::Pause(true);
  HeadlessBackend::Pause(false);
  EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

// Each case plays two runs over one preferences file. The first run answers the form, the second
// must find that answer after the runtime has been reset and the file opened again.
TEST_F(StandIns, TheConsentFormIsADialogWhoseAnswerIsKeptAcrossRuns) {
  struct Case {
    const char* name;
    // Index of the form's button: 0 consents, 1 refuses.
    int button;
    bool allowed;
  };
  auto store = engine::PreferenceStore::Open(dataFolder() / "preferences.sqlite");
  // Preferences receives a plain pointer while this test owns the store. The binding has to be
  // changed before the store behind it goes away.
  engine::Preferences::Bind(store.get());
  for (const Case& c : {Case{"consent", 0, true}, Case{"refusal", 1, false}}) {
    SCOPED_TRACE(c.name);
    // Removes the answer of the previous case. Without this the refusal case would start with a
    // stored consent and never see the form.
    engine::Preferences::DeleteAll();
    ConsentService& consent = ConsentService::Instance();
    std::vector<std::string> steps;
    consent.Update({}, [&](std::optional<FormError> e) { steps.push_back(e ? "update error" : "updated"); });
    EXPECT_TRUE(steps.empty());
    Seconds(0.15f);
    ASSERT_EQ(steps, std::vector<std::string>{"updated"});
    // In the EEA with nothing stored, consent is required, and adverts stay barred until the
    // player has answered.
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(consent.CanRequestAds());

    consent.LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { steps.push_back(e ? "error" : "dismissed"); });
    // Far longer than the 0.1 s latency, so a form still open with no second entry in steps shows
    // that it waits for a press and not for time.
    Seconds(1);
    ServiceDialog* form = consent.Form();
    ASSERT_TRUE(form) << "the form waits for the player";
    ASSERT_EQ(form->ButtonCount(), 2);
    EXPECT_EQ(steps.size(), 1u);
    ASSERT_TRUE(form->Press(c.button));
    Seconds(0.15f);
    EXPECT_EQ(steps.back(), "dismissed");
    EXPECT_FALSE(consent.Form());
    EXPECT_EQ(consent.CanRequestAds(), c.allowed);

    // The next run asks nothing and remembers the answer.
    engine::Runtime::Reset();
    // Unbinds first, because the assignment below releases the old store and Preferences would
    // otherwise be left with a dangling pointer.
    engine::Preferences::Bind(nullptr);
    store = engine::PreferenceStore::Open(dataFolder() / "preferences.sqlite");
    engine::Preferences::Bind(store.get());
    // Written again after the reset, since the 0.15 s waits below depend on it.
    ServiceSettings::Current().adNetwork.consentLatency = 0.1f;
    ConsentService& next = ConsentService::Instance();
    bool updated = false;
    next.Update({}, [&](std::optional<FormError>) { updated = true; });
    Seconds(0.15f);
    ASSERT_TRUE(updated);
    // Obtained means that the player has answered, not that the answer was yes. After a refusal
    // the status is the same and only CanRequestAds() tells the difference.
    EXPECT_EQ(next.GetConsentStatus(), ConsentStatus::Obtained);
    bool dismissed = false;
    next.LoadAndShowConsentFormIfRequired([&](std::optional<FormError>) { dismissed = true; });
    // With an answer on file no form comes up, but the callback still arrives, so callers can
    // continue from it in both cases.
    EXPECT_FALSE(next.Form());
    Seconds(0.15f);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(next.CanRequestAds(), c.allowed);
  }
  // Unbinds before the local store is destroyed at the end of the test, so that no later test
  // reaches it through Preferences.
  engine::Runtime::Reset();
  engine::Preferences::Bind(nullptr);
}

// One table row per path through the service. An update is followed by a request for the form, and
// the row names the final status, whether a form is up, and the callbacks heard.
TEST_F(StandIns, TheConsentServiceAnswersByRegionAndReportsItsErrors) {
  struct Case {
    const char* name;
    const char* region;
    // When empty, consentRegion decides. When set, it wins over the region: "Other" with EEA in
    // debug ends as Required.
    std::optional<DebugGeography> debug;
    bool updateFails, formFails;
    ConsentStatus status;
    bool formShown;
    // Expected callbacks in order. The debug row ends at "updated" because its form is still open.
    // After a failed update the status stays Unknown, and the form request still answers
    // "dismissed", without an error.
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases{
      {"outside the EEA", "Other", std::nullopt, false, false, ConsentStatus::NotRequired, false, {"updated", "dismissed"}},
      {"the EEA in debug", "Other", DebugGeography::EEA, false, false, ConsentStatus::Required, true, {"updated"}},
      {"an update error", "EEA", std::nullopt, true, false, ConsentStatus::Unknown, false, {"update error", "dismissed"}},
      {"a form error", "EEA", std::nullopt, false, true, ConsentStatus::Required, false, {"updated", "error"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime::Reset();
    // Without a store bound, no answer kept by another test can turn Required into Obtained.
    engine::Preferences::Bind(nullptr);
    auto& n = ServiceSettings::Current().adNetwork;
    n.consentLatency = 0.1f;
    n.consentRegion = c.region;
    n.consentUpdateFails = c.updateFails;
    n.consentFormFails = c.formFails;
    ConsentService& consent = ConsentService::Instance();
    ConsentRequestParameters request;
    if (c.debug) request.debugSettings = ConsentDebugSettings{*c.debug, {"hash"}};
    std::vector<std::string> steps;
    consent.Update(request, [&](std::optional<FormError> e) { steps.push_back(e ? "update error" : "updated"); });
    Seconds(0.15f);
    consent.LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { steps.push_back(e ? "error" : "dismissed"); });
    Seconds(0.15f);
    EXPECT_EQ(consent.GetConsentStatus(), c.status);
    EXPECT_EQ(consent.Form() != nullptr, c.formShown);
    EXPECT_EQ(steps, c.steps);
  }
}

// The update task depends on two things: the player's press ends the wait, and the updateOutcome
// setting decides the result.
TEST_F(StandIns, TheImmediateUpdateBlocksWithItsPanelUntilTheScriptedOutcome) {
  struct Case {
    const char* outcome;
    AppUpdateErrorCode code;
    // An accepted update leaves its panel up even though the task has completed; a canceled one
    // takes it down.
    bool panelStays;
  };
  for (const Case& c : {Case{"Accepted", AppUpdateErrorCode::NoError, true},
                        Case{"Canceled", AppUpdateErrorCode::ErrorUpdateCanceled, false}}) {
    SCOPED_TRACE(c.outcome);
    engine::Runtime::Reset();
    ServiceSettings::Current().store.latency = 0.1f;
    ServiceSettings::Current().store.updateOutcome = c.outcome;
    StoreClient& store = StoreClient::Instance();
    engine::Task<StoreResult<AppUpdateInfo>> info = store.GetAppUpdateInfo();
    EXPECT_FALSE(info.IsCompleted());
    Seconds(0.15f);
    ASSERT_TRUE(info.IsCompleted());
    const StoreResult<AppUpdateInfo> result = info.Result();
    ASSERT_TRUE(result.IsSuccessful());
    ASSERT_EQ(result.Result.availability, UpdateAvailability::UpdateAvailable);
    ASSERT_TRUE(result.Result.IsUpdateTypeAllowed(AppUpdateOptions::ImmediateAppUpdateOptions()));

    engine::Task<AppUpdateErrorCode> update =
        store.StartUpdate(result.Result, AppUpdateOptions::ImmediateAppUpdateOptions());
    // Twenty times the store latency, so an unfinished task here can only be waiting for the
    // button.
    Seconds(2);
    ASSERT_TRUE(store.UpdatePanel());
    EXPECT_FALSE(update.IsCompleted()) << "the panel waits for its button";
    // Both cases press the same button. The different codes come from updateOutcome, not from the
    // index pressed.
    ASSERT_TRUE(store.UpdatePanel()->Press(0));
    Seconds(0.1f);
    ASSERT_TRUE(update.IsCompleted());
    EXPECT_EQ(update.Result(), c.code);
    EXPECT_EQ(store.UpdatePanel() != nullptr, c.panelStays);
  }
}

// Covers the two ways to have nothing to install: the query itself fails, or it succeeds and
// reports no update.
TEST_F(StandIns, UpdateInformationThatFailsOrHasNoUpdateStartsNothing) {
  ServiceSettings::Current().store.updateInfoFails = true;
  StoreClient& store = StoreClient::Instance();
  engine::Task<StoreResult<AppUpdateInfo>> failing = store.GetAppUpdateInfo();
  Seconds(0.15f);
  EXPECT_FALSE(failing.Result().IsSuccessful());

  ServiceSettings::Current().store.updateInfoFails = false;
  ServiceSettings::Current().store.updateAvailable = false;
  engine::Task<StoreResult<AppUpdateInfo>> none = store.GetAppUpdateInfo();
  Seconds(0.15f);
  // Starting with such information still gives a task that completes, with ErrorApiNotAvailable,
  // and no panel appears.
  engine::Task<AppUpdateErrorCode> update =
      store.StartUpdate(none.Result().Result, AppUpdateOptions::ImmediateAppUpdateOptions());
  Seconds(0.15f);
  EXPECT_EQ(update.Result(), AppUpdateErrorCode::ErrorApiNotAvailable);
  EXPECT_FALSE(store.UpdatePanel());
}

TEST_F(StandIns, TheReviewFlowOfTheRatingPromptShowsASmallPanelThatEndsOnATap) {
  StoreClient::ProvideReviewFlow();
  ReviewFlow review;
  engine::Task<ReviewFlow::Requested> flow = review.RequestReviewFlow();
  Seconds(0.15f);
  ASSERT_TRUE(flow.IsCompleted());
  // An empty error text means success, both for the request and for the launch below.
  ASSERT_EQ(flow.Result().error, "");
  engine::Task<std::string> launch = review.LaunchReviewFlow(flow.Result().info);
  Seconds(0.5f);
  StoreClient& store = StoreClient::Instance();
  ASSERT_TRUE(store.ReviewPanel());
  EXPECT_FALSE(launch.IsCompleted());
  ServiceDialog* panel = store.ReviewPanel();
  // Counting from the end keeps the press on the last button however many come before it.
  ASSERT_TRUE(panel->Press(panel->ButtonCount() - 1));  // "Not now"
  Seconds(0.05f);
  ASSERT_TRUE(launch.IsCompleted());
  // Declining is no error: the launch ends with the same empty text as any success, and only the
  // record's "review_later" tells what was tapped.
  EXPECT_EQ(launch.Result(), "");
  EXPECT_FALSE(store.ReviewPanel());

  // The setting is read for the next request, so the same ReviewFlow object now gets a refusal,
  // and no second panel is recorded.
  ServiceSettings::Current().store.reviewFails = true;
  engine::Task<ReviewFlow::Requested> refused = review.RequestReviewFlow();
  Seconds(0.15f);
  EXPECT_EQ(refused.Result().error, "ErrorApiNotAvailable");
  EXPECT_EQ(Recorded("store"),
            (std::vector<std::string>{"review_flow_ready", "review_panel_shown", "review_later", "review_flow_failed"}));
}

}  // namespace
