#pragma once
// A run with the mediation manager on our mediation stand-in: quick
// latencies (real seconds) and advert times, a manager whose unit ids the
// test gives, and the answers of the show requests.
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "platform/AttributionClient.h"
#include "platform/FullscreenAdvert.h"
#include "platform/MediationClient.h"
#include "services/sdk/Interstitials.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/Rewarded.h"

namespace services_test {

class MediationRun : public AnalyticsRun {
 protected:
  using MediationManager = VelquorSDK::MediationManager;
  using Strings = std::vector<std::string>;

  static constexpr float kLoad = 0.2f;
  static constexpr float kCallback = 0.05f;

  void SetUp() override {
    AnalyticsRun::SetUp();
    Configure();
  }

  // A fresh run and a fresh install, with the same knobs.
  void Restart() {
    engine::Runtime::Reset();
    engine::Preferences::Bind(nullptr);
    answers.clear();
    Configure();
  }

  // The helpers are public for the lambdas of case tables.
 public:
  void Configure() {
    auto& a = platform::ServiceSettings::Current().analytics;
    a.dependencyLatency = 0.1f;
    a.fetchLatency = 0.2f;
    a.activateLatency = 0.05f;
    SetInterval(30);
    auto& m = platform::ServiceSettings::Current().mediation;
    m.initLatency = 0.1f;
    m.loadLatency = kLoad;
    m.callbackLatency = kCallback;
    m.fill = 1;
    m.units.clear();
    m.displayFailRate = 0;
    m.interstitialSeconds = 1;
    m.rewardedSeconds = 2;
    m.rewardedCloseDelay = 0.5f;
    platform::AttributionClient::Instance().AdRevenue().Start();
  }

  // "ads_interval", stored now and in the remote values that the analytics
  // start writes over it.
  void SetInterval(int seconds) {
    RemoteValues(R"({"mediation_enable_ad": true, "ads_interval": )" + std::to_string(seconds) + "}");
    engine::Preferences::SetInt("ads_interval", seconds);
  }

  // The manager with these unit ids, on Android and iPhone alike, beside
  // the analytics manager that every remote value is read through.
  MediationManager* Build(Strings interstitials = {"inter_a"}, Strings rewarded = {"rewarded_a"},
                          std::string banner = "banner", std::string mrec = "mrec") {
    StartManager();
    auto* object = engine::GameObject::Create("MediationManager");
    manager = object->AddComponent<MediationManager>();
    manager->INTERSTITIAL_LIST_ANDROID_ID = manager->INTERSTITIAL_LIST_IOS_ID = std::move(interstitials);
    manager->REWARDED_LIST_ANDROID_ID = manager->REWARDED_LIST_IOS_ID = std::move(rewarded);
    manager->BANNER_ANDROID_ID = manager->BANNER_IOS_ID = std::move(banner);
    manager->MREC_ANDROID_ID = manager->MREC_IOS_ID = std::move(mrec);
    return manager;
  }

  // Init, the service's start and the first loads.
  void StartAds() {
    manager->Init();
    Seconds(0.15f + kLoad + 0.05f);
  }

  static void Seconds(float s, float dt = 1.0f / 60) { engine::HeadlessBackend::StepSeconds(s, dt); }
  static platform::MediationClient& ads() { return platform::MediationClient::Instance(); }
  VelquorSDK::Interstitials& inter() const { return *manager->InterAd(); }
  VelquorSDK::Rewarded& rewarded() const { return *manager->RewardAd(); }

  // A show request whose answers are kept in `answers`.
  std::function<void(bool)> Answer() {
    return [this](bool shown) { answers.push_back(shown); };
  }

  // Closes the full-screen advert on screen once its close button is up.
  bool CloseAdvert(float watchSeconds) {
    Seconds(watchSeconds);
    platform::FullscreenAdvert* advert = ads().Showing();
    if (!advert || !advert->PressClose()) return false;
    Seconds(kCallback + 0.05f);
    return true;
  }

  Strings AttributionNames() const {
    Strings names;
    for (const auto& e : platform::AttributionClient::Instance().SentEvents()) names.push_back(e.name);
    return names;
  }

  Strings LogsWith(const std::string& fragment) const {
    Strings found;
    for (const auto& [level, m] : logs()) {
      if (m.find(fragment) != std::string::npos) found.push_back(m);
    }
    return found;
  }

  MediationManager* manager = nullptr;
  std::vector<bool> answers;
};

}  // namespace services_test
