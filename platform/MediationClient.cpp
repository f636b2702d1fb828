/*
 * Simulates a mediation service: it keeps a state per ad unit, settles fills and display failures
 * by script or seeded draw, and reports the results later through callbacks. Service calls are
 * noted in calls_ before they act, even when they then have no effect. Results go through Deliver,
 * which posts to the run's scheduler, writes the event to the sink and then raises the callback. A
 * full-screen advert must be loaded after start-up has been delivered, and passes through Show
 * into the Present coroutine. Banners and medium rectangles load when their view is created and
 * pay for an impression once visible.
 */
#include "platform/MediationClient.h"

#include <cstdio>
#include <utility>

#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskWaits.h"
#include "platform/AdView.h"
#include "platform/EventSink.h"
#include "platform/FullscreenAdvert.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {

const MediationSettings& Settings() { return ServiceSettings::Current().mediation; }

engine::Scheduler& Dispatcher() { return engine::Runtime::Current().scheduler(); }

// Gives "a,b" for the ids a and b, and an empty text for an empty list.
std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  return text;
}

std::string ColorText(engine::Color c) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
  return text;
}

// View formats keep the id of their pending load so that CreateView can cancel it; full-screen
// loads are left to run.
bool IsView(AdFormat format) { return format == AdFormat::Banner || format == AdFormat::MRec; }

}  // namespace

MediationClient& MediationClient::Instance() { return engine::Runtime::Current().Global<MediationClient>(); }

// ---- the service ----

void MediationClient::SetExtraParameter(const std::string& key, const std::string& value) {
  Record("SetExtraParameter", "", key + "=" + value);
  extras_[key] = value;
}

void MediationClient::SetHasUserConsent(bool hasUserConsent) {
  Record("SetHasUserConsent", "", hasUserConsent ? "true" : "false");
  hasUserConsent_ = hasUserConsent;
}

void MediationClient::SetDoNotSell(bool doNotSell) {
  Record("SetDoNotSell", "", doNotSell ? "true" : "false");
  doNotSell_ = doNotSell;
}

void MediationClient::SetUserId(const std::string& userId) {
  Record("SetUserId", "", userId);
  userId_ = userId;
}

// A repeated call is recorded, but only the first keeps its units and posts the start.
// initialized_ turns true when that post runs, so a load requested during initLatency still fails
// with NotInitialized.
void MediationClient::InitializeSdk(const std::vector<std::string>& adUnitIds) {
  Record("InitializeSdk", "", Joined(adUnitIds));
  if (initializeCalled_) return;
  initializeCalled_ = true;
  initUnits_ = adUnitIds;
  Deliver(Settings().initLatency, "sdk_initialized", {}, "", [this] {
    initialized_ = true;
    OnSdkInitializedEvent.Invoke();
  });
}

void MediationClient::ShowMediationDebugger() {
  Record("ShowMediationDebugger");
  engine::Log::Info(std::string("Mediation debugger: ") + (initialized_ ? "started" : "not started") + ", " +
                    std::to_string(units_.size()) + " units");
  for (const auto& [id, unit] : units_) {
    const AdView* view = unit.view.get();
    engine::Log::Info("  " + id + " " + FormatText(unit.format) + (unit.ready ? " ready" : "") +
                      (view && view->Visible() ? " on screen" : ""));
  }
}

// ---- full-screen adverts ----

void MediationClient::LoadInterstitial(const std::string& adUnitId) {
  Record("LoadInterstitial", adUnitId);
  Load(adUnitId, AdFormat::Interstitial);
}

// Asking does not create a unit. An id first used under another format answers false even when it
// is loaded.
bool MediationClient::IsInterstitialReady(const std::string& adUnitId) const {
  Record("IsInterstitialReady", adUnitId);
  const Unit* unit = Find(adUnitId);
  return unit && unit->format == AdFormat::Interstitial && unit->ready;
}

void MediationClient::ShowInterstitial(const std::string& adUnitId) {
  Record("ShowInterstitial", adUnitId);
  Show(adUnitId, AdFormat::Interstitial);
}

void MediationClient::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                                    const std::string& value) {
  Record("SetInterstitialExtraParameter", adUnitId, key + "=" + value);
  // Parameters may be set before the first load; UnitOf then creates the unit and fixes its format
  // here.
  UnitOf(adUnitId, AdFormat::Interstitial).extras[key] = value;
}

void MediationClient::LoadRewardedAd(const std::string& adUnitId) {
  Record("LoadRewardedAd", adUnitId);
  Load(adUnitId, AdFormat::Rewarded);
}

bool MediationClient::IsRewardedAdReady(const std::string& adUnitId) const {
  Record("IsRewardedAdReady", adUnitId);
  const Unit* unit = Find(adUnitId);
  return unit && unit->format == AdFormat::Rewarded && unit->ready;
}

void MediationClient::ShowRewardedAd(const std::string& adUnitId) {
  Record("ShowRewardedAd", adUnitId);
  Show(adUnitId, AdFormat::Rewarded);
}

void MediationClient::SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                                  const std::string& value) {
  Record("SetRewardedAdExtraParameter", adUnitId, key + "=" + value);
  UnitOf(adUnitId, AdFormat::Rewarded).extras[key] = value;
}

// Refusals are checked in a fixed order: not started, not ready, another advert on screen. An
// advert refused for the last reason stays loaded and can be shown later. Past these checks the
// load is used up, whether or not the display succeeds.
void MediationClient::Show(const std::string& adUnitId, AdFormat format) {
  // Tested with count first, because operator[] alone would create a unit for an unknown id.
  Unit* unit = units_.count(adUnitId) ? &units_[adUnitId] : nullptr;
  const AdInfo info = ServedInfo(adUnitId, format);
  if (!initialized_) {
    DisplayFailed(adUnitId, format, {AdError::NotInitialized, "the mediation service has not started"}, info);
    return;
  }
  if (!unit || unit->format != format || !unit->ready) {
    DisplayFailed(adUnitId, format, {AdError::NotReady, "the advert is not ready"}, info);
    return;
  }
  if (Showing()) {
    DisplayFailed(adUnitId, format, {AdError::AlreadyShowing, "another advert is on screen"}, info);
    return;
  }
  unit->ready = false;
  int& scripted = scriptedDisplayFailures_[adUnitId];
  // A scripted failure short-circuits the draw and so consumes no random number. After two calls
  // of ScriptDisplayFailure, the next two displays to get this far fail, and then displayFailRate
  // decides alone.
  const bool fails = scripted > 0 || Draw(Settings().displayFailRate);
  if (scripted > 0) --scripted;
  if (fails) {
    DisplayFailed(adUnitId, format, {AdError::DisplayFailed, "the advert could not be displayed"}, info);
    return;
  }
  const MediationSettings& s = Settings();
  FullscreenAdvert::Setup setup;
  setup.format = format;
  // The two times coincide for an interstitial and are separate for a rewarded advert. With
  // rewardedSeconds at 30 and rewardedCloseDelay at 5, say, the advert can be closed from second
  // 5, but the reward needs all 30.
  setup.countdownSeconds = format == AdFormat::Rewarded ? s.rewardedSeconds : s.interstitialSeconds;
  setup.closeAfterSeconds = format == AdFormat::Rewarded ? s.rewardedCloseDelay : s.interstitialSeconds;
  showing_ = FullscreenAdvert::Open(setup, [this, adUnitId, format, info] {
    Deliver(Settings().callbackLatency, "ad_clicked", info, "",
            [this, adUnitId, format, info] { CallbacksOf(format).OnAdClickedEvent.Invoke(adUnitId, info); });
  });
  // The returned task is not awaited: the caller learns the outcome from the callbacks.
  Present(adUnitId, format, info);
}

// The parameters are taken by value because the coroutine goes on after Show has returned, when
// references to its arguments could dangle.
engine::Task<> MediationClient::Present(std::string adUnitId, AdFormat format, AdInfo info) {
  // Held locally, so it stays tied to this advert even if showing_ later points to another.
  engine::Task<> closed = showing_->Closed();
  const float latency = Settings().callbackLatency;
  Deliver(latency, "ad_displayed", info, "",
          [this, adUnitId, format, info] { CallbacksOf(format).OnAdDisplayedEvent.Invoke(adUnitId, info); });
  // The served info carries a revenue of 0. The amount goes into a copy, so the displayed, reward,
  // click and hidden events built from info stay without it.
  AdInfo paid = info;
  paid.revenue = RevenueOf(format);
  Deliver(latency, "ad_revenue_paid", paid, "",
          [this, adUnitId, format, paid] { CallbacksOf(format).OnAdRevenuePaidEvent.Invoke(adUnitId, paid); });
  try {
    if (format == AdFormat::Rewarded) {
      // The reward, unless the player closes the advert before its countdown
      // has run out.
      engine::CancellationTokenSource countdown;
      engine::Task<> earned = engine::DelayRealtime(Settings().rewardedSeconds, countdown.Token());
      engine::Task<int> first = engine::WhenAny(closed, earned);
      // The result is the index of the task that finished first: 0 for closed, 1 for earned. With
      // rewardedSeconds at 30, closing after 12 seconds gives 0, so the delay is cancelled and no
      // reward is delivered. Staying the full 30 gives 1, and the reward is delivered without
      // closing the advert.
      const int winner = co_await first;
      if (winner == 1) {
        if (FullscreenAdvert* screen = showing_.get()) screen->GrantReward();
        Deliver(latency, "ad_reward_received", info, "", [this, adUnitId, info] {
          RewardedCallbacks.OnAdReceivedRewardEvent.Invoke(adUnitId, AdReward{}, info);
        });
      } else {
        countdown.Cancel();
      }
    }
    // After an early close this task is already complete; after a reward it still waits for the
    // player. If it is cancelled, the handler below returns and ad_hidden is not delivered.
    co_await closed;
  } catch (const engine::OperationCanceledError&) {
    co_return;  // the advert went with the run
  }
  Deliver(latency, "ad_hidden", info, "",
          [this, adUnitId, format, info] { CallbacksOf(format).OnAdHiddenEvent.Invoke(adUnitId, info); });
}

void MediationClient::DisplayFailed(const std::string& adUnitId, AdFormat format, AdError error, AdInfo info) {
  Deliver(Settings().callbackLatency, "ad_display_failed", info, error.message, [this, adUnitId, format, error, info] {
    CallbacksOf(format).OnAdDisplayFailedEvent.Invoke(adUnitId, error, info);
  });
}

// ---- banners and medium rectangles ----

void MediationClient::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
  Record("CreateBanner", adUnitId, std::to_string(static_cast<int>(position)));
  CreateView(adUnitId, AdFormat::Banner, position);
}

void MediationClient::ShowBanner(const std::string& adUnitId) {
  Record("ShowBanner", adUnitId);
  SetViewShown(adUnitId, AdFormat::Banner, true);
}

void MediationClient::HideBanner(const std::string& adUnitId) {
  Record("HideBanner", adUnitId);
  SetViewShown(adUnitId, AdFormat::Banner, false);
}

void MediationClient::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const std::string& value) {
  Record("SetBannerExtraParameter", adUnitId, key + "=" + value);
  Unit& unit = UnitOf(adUnitId, AdFormat::Banner);
  unit.extras[key] = value;
  // An existing view takes the change now, while the stored value lets CreateView apply it to a
  // view made later. A value other than "true" switches it off.
  if (AdView* view = unit.view.get(); view && key == "adaptive_banner") view->SetAdaptive(value == "true");
}

void MediationClient::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
  Record("SetBannerBackgroundColor", adUnitId, ColorText(color));
  // Applied to the view that exists now; with no view, the colour is only recorded in the call
  // list.
  if (AdView* view = UnitOf(adUnitId, AdFormat::Banner).view.get()) view->SetBackground(color);
}

// The width is recorded but does not affect the answer, which is the fixed banner height.
float MediationClient::GetAdaptiveBannerHeight(float widthDp) const {
  Record("GetAdaptiveBannerHeight", "", std::to_string(widthDp));
  return AdView::kBannerSize.y;
}

void MediationClient::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
  Record("CreateMRec", adUnitId, std::to_string(static_cast<int>(position)));
  CreateView(adUnitId, AdFormat::MRec, position);
}

void MediationClient::ShowMRec(const std::string& adUnitId) {
  Record("ShowMRec", adUnitId);
  SetViewShown(adUnitId, AdFormat::MRec, true);
}

void MediationClient::HideMRec(const std::string& adUnitId) {
  Record("HideMRec", adUnitId);
  SetViewShown(adUnitId, AdFormat::MRec, false);
}

void MediationClient::UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) {
  Record("UpdateMRecPosition", adUnitId, std::to_string(static_cast<int>(position)));
  // Acts on an existing view only. View, unlike UnitOf, does not create a unit for an unknown id.
  if (AdView* view = View(adUnitId)) view->SetPosition(position);
}

void MediationClient::UpdateMRecPosition(const std::string& adUnitId, engine::Vector2 offsetDp) {
  Record("UpdateMRecPosition", adUnitId, std::to_string(offsetDp.x) + "," + std::to_string(offsetDp.y));
  if (AdView* view = View(adUnitId)) view->SetOffset(offsetDp);
}

// Creating again for the same id replaces the view. The old view's pending load and impression are
// cancelled first, because their callbacks find the unit by id and would otherwise mark the new
// view as loaded or paid.
void MediationClient::CreateView(const std::string& adUnitId, AdFormat format, AdViewPosition position) {
  Unit& unit = UnitOf(adUnitId, format);
  if (AdView* old = unit.view.get()) {
    Dispatcher().Cancel(unit.viewLoad);
    Dispatcher().Cancel(unit.impression);
    unit.viewLoad = unit.impression = 0;
    engine::GameObject::Destroy(&old->gameObject());
  }
  AdView* view = AdView::Create(format, [this, adUnitId, format] {
    // Looked up at the click rather than at creation, so it describes the unit's latest successful
    // load.
    const AdInfo info = ServedInfo(adUnitId, format);
    Deliver(Settings().callbackLatency, "ad_clicked", info, "",
            [this, adUnitId, format, info] { CallbacksOf(format).OnAdClickedEvent.Invoke(adUnitId, info); });
  });
  view->SetPosition(position);
  if (auto it = unit.extras.find("adaptive_banner"); it != unit.extras.end()) view->SetAdaptive(it->second == "true");
  unit.view = view;
  // The new view needs its own load and its own impression, so both flags are cleared before Load.
  unit.ready = false;
  unit.impressionPaid = false;
  Load(adUnitId, format);
}

void MediationClient::SetViewShown(const std::string& adUnitId, AdFormat format, bool shown) {
  if (AdView* view = UnitOf(adUnitId, format).view.get()) view->SetShown(shown);
  // A change of visibility can start an impression or cancel a pending one.
  UpdateImpression(adUnitId);
}

// Pays one impression per successful load, after callbackLatency. The field impression holds the
// pending post's id, with 0 for none, which prevents a second post while one waits. With a latency
// of 0.2 seconds, hiding the view after 0.1 cancels the payment, and showing it again starts a
// full new wait.
void MediationClient::UpdateImpression(const std::string& adUnitId) {
  Unit& unit = units_[adUnitId];
  const AdView* view = unit.view.get();
  const bool onScreen = view && view->Visible();
  if (onScreen && !unit.impressionPaid && unit.impression == 0) {
    AdInfo paid = ServedInfo(adUnitId, unit.format);
    paid.revenue = RevenueOf(unit.format);
    const AdFormat format = unit.format;
    unit.impression = Deliver(Settings().callbackLatency, "ad_revenue_paid", paid, "", [this, adUnitId, format, paid] {
      Unit& u = units_[adUnitId];
      // Cleared because the post has run. A stale id would block the payment for a later load,
      // since a new post requires 0 here.
      u.impression = 0;
      u.impressionPaid = true;
      CallbacksOf(format).OnAdRevenuePaidEvent.Invoke(adUnitId, paid);
    });
  } else if (!onScreen && unit.impression != 0) {
    Dispatcher().Cancel(unit.impression);
    unit.impression = 0;
  }
}

// ---- loading ----

void MediationClient::Load(const std::string& adUnitId, AdFormat format) {
  Unit& unit = UnitOf(adUnitId, format);
  // The outcome is fixed at the request, not at the report: start-up finishing in between does not
  // turn a failure into a fill. The short circuit also keeps a load made before start-up from
  // using up a scripted result or a random number.
  const bool fills = initialized_ && Fills(adUnitId);
  const AdError error = !initialized_ ? AdError{AdError::NotInitialized, "the mediation service has not started"}
                                      : AdError{AdError::NoFill, "no fill"};
  AdInfo info{adUnitId, FormatText(format), Settings().networkName, 0};
  const engine::Scheduler::PostId load = Deliver(
      Settings().loadLatency, fills ? "ad_loaded" : "ad_load_failed", info, fills ? "" : error.message,
      [this, adUnitId, format, fills, error, info] {
        Unit& u = units_[adUnitId];
        // The post has run, so CreateView has no load left to cancel.
        if (IsView(format)) u.viewLoad = 0;
        // A failed load leaves ready and served untouched, so an advert loaded earlier remains
        // available.
        if (!fills) {
          CallbacksOf(format).OnAdLoadFailedEvent.Invoke(adUnitId, error);
          return;
        }
        u.ready = true;
        // Set before anything is notified: UpdateImpression reads served, and a handler of
        // OnAdLoadedEvent may show the advert at once because ready is already true.
        u.served = info;
        if (AdView* view = u.view.get()) {
          // Each successful load may pay again. UpdateImpression would skip the payment if this
          // were still true.
          u.impressionPaid = false;
          view->SetLoaded(true);
          UpdateImpression(adUnitId);
        }
        CallbacksOf(format).OnAdLoadedEvent.Invoke(adUnitId, info);
      });
  if (IsView(format)) unit.viewLoad = load;
}

// Scripted results come first, in the order they were added, and each is used once. Scripting
// false and then true makes the next load fail and the one after fill; later loads fall back to
// the fill rates.
bool MediationClient::Fills(const std::string& adUnitId) {
  if (auto it = scriptedLoads_.find(adUnitId); it != scriptedLoads_.end() && !it->second.empty()) {
    const bool fills = it->second.front();
    it->second.erase(it->second.begin());
    return fills;
  }
  float fill = Settings().fill;
  // A unit's own rate replaces the general one. The loop does not stop at a match, so the last
  // entry for an id wins.
  for (const AdUnitFill& unit : Settings().units) {
    if (unit.id == adUnitId) fill = unit.fill;
  }
  return Draw(fill);
}

// Certain outcomes return before the generator is touched and do not shift its sequence. Otherwise
// a number from 0 up to but excluding 1 is compared, so a chance of 0.25 succeeds for 0.1 and
// fails for 0.25. Seeding waits for the first real draw, and later changes of the seed have no
// effect.
bool MediationClient::Draw(float chance) {
  if (chance >= 1) return true;
  if (chance <= 0) return false;
  if (!seeded_) {
    random_.seed(static_cast<std::mt19937::result_type>(Settings().seed));
    seeded_ = true;
  }
  return std::uniform_real_distribution<float>(0, 1)(random_) < chance;
}

// ---- shared ----

engine::Scheduler::PostId MediationClient::Deliver(float latency, std::string eventName, AdInfo info,
                                                   std::string error, std::function<void()> raise) {
  // The lambda owns all its data because it runs after this call has returned. The returned id
  // lets a caller cancel the post, which drops both the sink entry and the callback.
  return Dispatcher().Post(
      [eventName = std::move(eventName), info = std::move(info), error = std::move(error), raise = std::move(raise)] {
        SentEvent event{"mediation", eventName};
        // Events that belong to no unit, such as sdk_initialized, pass an empty info and get no
        // advert parameters.
        if (!info.adUnitIdentifier.empty()) {
          event.params["ad_unit"] = info.adUnitIdentifier;
          event.params["format"] = info.adFormat;
          event.params["network"] = info.networkName;
        }
        if (info.revenue > 0) event.params["revenue"] = info.revenue;
        if (!error.empty()) event.params["error"] = error;
        // Written before the callback, so events that a handler appends directly follow the one
        // that caused them.
        EventSink::Append(event);
        raise();
      },
      latency > 0 ? latency : 0);
}

AdCallbacks& MediationClient::CallbacksOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return InterstitialCallbacks;
    case AdFormat::Rewarded: return RewardedCallbacks;
    case AdFormat::Banner: return BannerCallbacks;
    case AdFormat::MRec: return MRecCallbacks;
    case AdFormat::AppOpen: break;  // not a mediation format
  }
  // AppOpen and values outside the enum end up here, so a reference can be returned in every case.
  return InterstitialCallbacks;
}

// Finds or creates the unit. The format is set only on creation, so a later call with another
// format does not change it, and Show under that other format reports NotReady.
MediationClient::Unit& MediationClient::UnitOf(const std::string& adUnitId, AdFormat format) {
  auto [it, added] = units_.try_emplace(adUnitId);
  if (added) it->second.format = format;
  return it->second;
}

const MediationClient::Unit* MediationClient::Find(const std::string& adUnitId) const {
  auto it = units_.find(adUnitId);
  return it == units_.end() ? nullptr : &it->second;
}

// Prefers the info stored by the last successful load. Before one, it builds an info from the
// requested format, so that even a refused display names its unit.
AdInfo MediationClient::ServedInfo(const std::string& adUnitId, AdFormat format) const {
  const Unit* unit = Find(adUnitId);
  if (unit && !unit->served.adUnitIdentifier.empty()) return unit->served;
  return {adUnitId, FormatText(format), Settings().networkName, 0};
}

double MediationClient::RevenueOf(AdFormat format) const {
  const AdRevenuePerImpression& r = Settings().revenue;
  switch (format) {
    case AdFormat::Interstitial: return r.interstitial;
    case AdFormat::Rewarded: return r.rewarded;
    case AdFormat::Banner: return r.banner;
    case AdFormat::MRec: return r.mrec;
    case AdFormat::AppOpen: break;  // not a mediation format
  }
  // With a revenue of 0, Deliver leaves the revenue parameter out of the event.
  return 0;
}

// Const because queries such as IsInterstitialReady are recorded too.
void MediationClient::Record(std::string name, const std::string& adUnitId, std::string detail) const {
  calls_.push_back(Call{std::move(name), adUnitId, std::move(detail)});
}

// ---- for tests ----

std::vector<std::string> MediationClient::CallNames(const std::string& adUnitId) const {
  std::vector<std::string> names;
  for (const Call& call : calls_) {
    // An empty id selects every call, including those made for a particular unit.
    if (adUnitId.empty() || call.adUnitId == adUnitId) names.push_back(call.name);
  }
  return names;
}

void MediationClient::ScriptLoad(const std::string& adUnitId, bool fills) { scriptedLoads_[adUnitId].push_back(fills); }

void MediationClient::ScriptDisplayFailure(const std::string& adUnitId) { ++scriptedDisplayFailures_[adUnitId]; }

// An advert that is already closing does not count, so the next one can open before the old one is
// gone.
FullscreenAdvert* MediationClient::Showing() const {
  FullscreenAdvert* advert = showing_.get();
  return advert && !advert->Closing() ? advert : nullptr;
}

AdView* MediationClient::View(const std::string& adUnitId) const {
  const Unit* unit = Find(adUnitId);
  return unit ? unit->view.get() : nullptr;
}

std::string MediationClient::ExtraParameter(const std::string& key) const {
  auto it = extras_.find(key);
  return it == extras_.end() ? "" : it->second;
}

// An unknown unit and an unset key give the same answer, and neither lookup adds an entry.
std::string MediationClient::UnitExtraParameter(const std::string& adUnitId, const std::string& key) const {
  const Unit* unit = Find(adUnitId);
  if (!unit) return "";
  auto it = unit->extras.find(key);
  return it == unit->extras.end() ? "" : it->second;
}

}  // namespace platform
