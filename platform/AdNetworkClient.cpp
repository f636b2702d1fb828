/*
 * Plays an ad network SDK's app-open adverts in process, with one client per run holding all the
 * state. The advert's own Load, Show and Destroy lead back to that client, so its call list sees
 * them. A load settles its outcome at once and posts the answer; a show either reports a failure
 * or opens a full-screen advert and starts the task that reports its course. Advert events go
 * through Deliver, which writes the record and then raises the event, unless the advert is gone by
 * then. Initialize must have completed before a load can fill.
 */
#include "platform/AdNetworkClient.h"

#include <utility>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "platform/EventSink.h"
#include "platform/FullscreenAdvert.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {

// Looked up at each use and not kept, so a posted callback reads the settings in force when it
// runs.
const AdNetworkSettings& Settings() { return ServiceSettings::Current().adNetwork; }

engine::Scheduler& Dispatcher() { return engine::Runtime::Current().scheduler(); }

// A negative delay counts as 0, and so does NaN, since it fails the comparison.
double Latency(float seconds) { return seconds > 0 ? seconds : 0; }

// Tells the client when the app goes to the background and comes back.
class AppStateRelay : public engine::Component {
 public:
  // Points into the client, which owns the event; null until WatchAppState sets it.
  engine::Event<AppState>* target = nullptr;

 protected:
  void OnApplicationPause(bool paused) override {
    if (target) target->Invoke(paused ? AppState::Background : AppState::Foreground);
  }
};

// An empty unit id leaves "ad_unit" out, as for the start of the SDK. The default `params` is a
// null value, not an object, so it adds nothing.
void Record(const std::string& event, const std::string& adUnitId, nlohmann::ordered_json params = {}) {
  SentEvent sent{"ad_network", event};
  if (!adUnitId.empty()) sent.params["ad_unit"] = adUnitId;
  if (params.is_object()) {
    for (auto& [key, value] : params.items()) sent.params[key] = value;
  }
  EventSink::Append(sent);
}

}  // namespace

const char* ToString(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

std::string ResponseInfo::ToString() const {
  return "{ \"Response ID\": \"" + responseId + "\", \"Mediation Adapter Class Name\": \"" + loadedAdapter.AdSourceId +
         "\", \"Loaded Adapter\": \"" + loadedAdapter.AdSourceName + "\" }";
}

// ---- the advert ----

AppOpenAd::AppOpenAd(std::string adUnitId, ResponseInfo response)
    : adUnitId_(std::move(adUnitId)), response_(std::move(response)) {}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  AdNetworkClient::Instance().Load(adUnitId, std::move(callback));
}

// Both flags only go from false to true, so an advert that cannot be shown stays that way.
bool AppOpenAd::CanShowAd() const { return !shown_ && !destroyed_; }

// Needs an advert held by a shared_ptr, as Load makes them; on any other, shared_from_this throws.
void AppOpenAd::Show() { AdNetworkClient::Instance().Show(shared_from_this()); }

void AppOpenAd::Destroy() {
  AdNetworkClient::Instance().calls_.push_back("Destroy");
  destroyed_ = true;
}

// ---- the client ----

AdNetworkClient& AdNetworkClient::Instance() { return engine::Runtime::Current().Global<AdNetworkClient>(); }

// The flag is only kept for reading back: callbacks go through the dispatcher whatever it says.
void AdNetworkClient::SetRaiseAdEventsOnMainThread(bool onMainThread) {
  calls_.push_back("SetRaiseAdEventsOnMainThread");
  raiseOnMainThread_ = onMainThread;
}

void AdNetworkClient::Initialize(std::function<void()> onInitialized) {
  calls_.push_back("Initialize");
  // Taken before the flag is set, so only the first call waits for initLatency and records the
  // start, while each call still gets its own completion.
  const bool first = !initializeCalled_;
  initializeCalled_ = true;
  Dispatcher().Post(
      [this, first, done = std::move(onInitialized)] {
        if (first) Record("sdk_initialized", "");
        // Set before `done` runs, so a load made inside the completion callback already counts as
        // started.
        initialized_ = true;
        if (done) done();
      },
      first ? Latency(Settings().initLatency) : 0);
}

engine::Event<AppState>& AdNetworkClient::AppStateChanged() {
  WatchAppState();
  return appStateChanged_;
}

// Runs once, at the first request for the event. The relay's object must outlive scene changes, or
// pauses would stop being reported after the first one.
void AdNetworkClient::WatchAppState() {
  if (watching_) return;
  watching_ = true;
  engine::GameObject* object = engine::GameObject::Create("AdNetworkAppState");
  engine::GameObject::DontDestroyOnLoad(object);
  object->AddComponent<AppStateRelay>()->target = &appStateChanged_;
}

bool AdNetworkClient::Fills() {
  if (!scriptedLoads_.empty()) {
    const bool fills = scriptedLoads_.front();
    scriptedLoads_.erase(scriptedLoads_.begin());
    return fills;
  }
  if (!seeded_) {
    random_.seed(static_cast<std::mt19937::result_type>(Settings().seed));
    seeded_ = true;
  }
  return std::uniform_real_distribution<float>(0, 1)(random_) < Settings().appOpenFill;
}

void AdNetworkClient::Load(const std::string& adUnitId, AppOpenAd::LoadCallback callback) {
  calls_.push_back("Load");
  // Decided now, not when the answer is due: with initLatency 0.2 and loadLatency 1.0, a load
  // asked for right after Initialize fails although the SDK has started by then. Before the start
  // Fills is not called, so a scripted outcome stays in the queue.
  const bool fills = initialized_ && Fills();
  const bool started = initialized_;
  Dispatcher().Post(
      [this, adUnitId, fills, started, callback = std::move(callback)] {
        ++loadsAnswered_;
        if (!fills) {
          const AdNetworkError error = started ? AdNetworkError{3, "No fill."}
                                               : AdNetworkError{0, "The ad network SDK has not been started."};
          Record("app_open_load_failed", adUnitId, {{"error", error.message}});
          if (callback) callback(nullptr, error);
          return;
        }
        const AdNetworkSettings& s = Settings();
        ResponseInfo response{"velquor-" + std::to_string(nextResponse_++), {s.sourceId, s.sourceName}};
        auto ad = std::make_shared<AppOpenAd>(adUnitId, response);
        ads_.push_back(ad);
        Record("app_open_loaded", adUnitId);
        // The callback has to keep this pointer: the client holds the advert only weakly, so
        // otherwise it is gone when this step ends.
        if (callback) callback(ad, std::nullopt);
      },
      Latency(Settings().loadLatency));
}

void AdNetworkClient::Show(const std::shared_ptr<AppOpenAd>& ad) {
  calls_.push_back("Show");
  // A scripted failure is used up by the next show, even one that would have been refused anyway.
  const bool failing = scriptedShowFailures_ > 0;
  if (failing) --scriptedShowFailures_;
  // The order of the tests picks the error: showing an advert again while it is still on screen
  // gives 2, not 4. A refusal leaves shown_ alone, so an advert refused because another was up can
  // be shown later. Nothing here resets showing_; the next show depends on it reading as empty
  // once that advert is gone.
  if (failing || !ad->CanShowAd() || showing_) {
    const AdNetworkError error = failing ? AdNetworkError{1, "The advert could not be displayed."}
                                 : showing_ ? AdNetworkError{2, "An advert is already showing."}
                                            : AdNetworkError{4, "The advert was already shown or destroyed."};
    Deliver(ad, "app_open_failed_to_open", [error](AppOpenAd& a) { a.OnAdFullScreenContentFailed.Invoke(error); });
    return;
  }
  ad->shown_ = true;
  FullscreenAdvert::Setup setup{AdFormat::AppOpen, Settings().appOpenSeconds, Settings().appOpenSeconds};
  // Weak, so that the click handler does not keep the advert alive; the task in Present does that
  // while it is on screen.
  std::weak_ptr<AppOpenAd> weak = ad;
  showing_ = FullscreenAdvert::Open(setup, [this, weak] {
    if (auto clicked = weak.lock()) Deliver(clicked, "app_open_clicked", [](AppOpenAd& a) { a.OnAdClicked.Invoke(); });
  });
  Present(ad);
}

// The lambda captures nothing and takes its values as parameters, because a coroutine copies
// parameters into its frame, while captures would die with the temporary lambda at the end of this
// statement.
void AdNetworkClient::Present(std::shared_ptr<AppOpenAd> ad) {
  // Runs as a task: opened, the impression and its revenue, then closed.
  [](AdNetworkClient* client, std::shared_ptr<AppOpenAd> shown) -> engine::Task<> {
    // Taken before anything is awaited, so the task does not touch showing_ again after it
    // resumes.
    engine::Task<> closed = client->showing_->Closed();
    client->Deliver(shown, "app_open_opened", [](AppOpenAd& a) { a.OnAdFullScreenContentOpened.Invoke(); });
    client->Deliver(shown, "app_open_impression", [](AppOpenAd& a) { a.OnAdImpressionRecorded.Invoke(); });
    const AdValue paid{Settings().appOpenRevenueMicros, Settings().currencyCode};
    client->Deliver(shown, "app_open_paid", [paid](AppOpenAd& a) { a.OnAdPaid.Invoke(paid); });
    try {
      co_await closed;
    } catch (const engine::OperationCanceledError&) {
      co_return;  // the advert went with the run
    }
    client->Deliver(shown, "app_open_closed", [](AppOpenAd& a) { a.OnAdFullScreenContentClosed.Invoke(); });
  }(this, std::move(ad));
}

// The unit id is copied out because the advert may be gone when the callback is due. Destruction
// is checked at arrival and before the record is written, so a dropped event leaves no trace in
// either place.
void AdNetworkClient::Deliver(const std::shared_ptr<AppOpenAd>& ad, const std::string& event,
                              std::function<void(AppOpenAd&)> raise) {
  std::weak_ptr<AppOpenAd> weak = ad;
  const std::string unit = ad->AdUnitId();
  Dispatcher().Post(
      [weak, unit, event, raise = std::move(raise)] {
        auto live = weak.lock();
        if (!live || live->Destroyed()) return;
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        if (event == "app_open_paid") {
          params["value_micros"] = Settings().appOpenRevenueMicros;
          params["currency"] = Settings().currencyCode;
        }
        Record(event, unit, params);
        raise(*live);
      },
      Latency(Settings().callbackLatency));
}

FullscreenAdvert* AdNetworkClient::Showing() const { return showing_.get(); }

}  // namespace platform
