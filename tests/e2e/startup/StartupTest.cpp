// The game's start-up as the entry scene builds it, with every stand-in,
// driven only by injected touches: the first launch from the loading screen
// through the consent form, the gate, an app-open advert and the hand-off
// to the main scene with the banner; then later launches from what the
// first one stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "content/entry/EntryScene.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/RoutineUtils.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"
#include "platform/AdNetworkClient.h"
#include "platform/ConsentService.h"
#include "platform/EventSink.h"
#include "platform/FullscreenAdvert.h"
#include "platform/ServiceDialog.h"
#include "platform/ServiceSettings.h"
#include "screens/entry/GameEntry.h"
#include "services/facade/KitSDK.h"
#include "services/gate/CheckQC.h"
#include "services/sdk/MediationManager.h"

namespace {

namespace fs = std::filesystem;
using engine::HeadlessBackend;
using Game::Scripts::GameEntry;
using KIT::Template::Scripts::KitSDK;

// Stands for the HUD's ready report until the HUD is part of the main scene.
class ReadyReport : public engine::Component {
 protected:
  void Start() override {
    KIT::Utils::RoutineUtils::WaitInvoke(this, 0.25f, [] {
      GameEntry* entry = GameEntry::Instance();
      entry->TriggerNewSceneReady();
      entry->CheckDestroy();
    });
  }
};

class Startup : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    std::ofstream(dataFolder() / "remote.json")
        << R"({"hien_qc": true, "show_open_ads": true, "show_open_ads_first_open": true, "level_show_banner": 1,)"
           R"( "show_banner_max": true, "show_mrec_MAX": true, "mediation_enable_ad": true, "resume_ads": true})";
    Open();
  }
  void TearDown() override {
    engine::Runtime::Reset();
    engine::Preferences::Bind(nullptr);
    store_.reset();
    RuntimeTest::TearDown();
  }

  // A launch of the game: the stored data, the settings, the entry scene.
  void Open() {
    store_ = engine::PreferenceStore::Open(dataFolder() / "preferences.sqlite");
    engine::Preferences::Bind(store_.get());
    engine::Random::InitState(11);
    engine::Screen::SetResolution(1080, 1920);
    auto& s = platform::ServiceSettings::Current();
    s.analytics.remoteValuesFile = (dataFolder() / "remote.json").string();
    s.adNetwork.consentRegion = "EEA";
    s.adNetwork.appOpenSeconds = 2;
    s.mediation.units.clear();
    s.mediation.fill = 1;
    engine::SceneManager::Register(GameEntry::MAIN_SCENE, [] {
      Content::BuildSceneEventSystem();
      Content::BuildMainBoard().manager->Init();
      engine::GameObject::Create("HUD")->AddComponent<ReadyReport>();
    });
    Content::RegisterEntryScene();
    engine::SceneManager::LoadScene(Content::ENTRY_SCENE);
  }

  // The process ends (quitting, so the quit save runs) and starts again.
  void Relaunch() {
    engine::Runtime::Current().SendApplicationQuit();
    engine::Runtime::Reset();
    engine::Preferences::Bind(nullptr);
    store_.reset();
    Open();
  }

  static bool Until(const std::function<bool()>& done, float seconds = 20) {
    return HeadlessBackend::StepUntil(done, static_cast<int>(seconds * 60));
  }

  // A finger on the middle of an interface element.
  static void Tap(engine::GameObject* element) {
    ASSERT_TRUE(element);
    engine::Vector3 corners[4];
    engine::RectTransform::Of(*element)->GetWorldCorners(corners);
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    HeadlessBackend::TouchDown(middle);
    HeadlessBackend::Step();
    HeadlessBackend::TouchUp(middle);
    HeadlessBackend::Step();
  }

  static GameEntry* entry() { return GameEntry::Instance(); }
  static bool LoadingScreenUp() { return entry() && entry()->loadingContainer.alive(); }
  static platform::FullscreenAdvert* AppOpenAdvert() { return platform::AdNetworkClient::Instance().Showing(); }

  int gateOpened = 0;

  void CountGate() {
    VelquorSDK::CheckQC::Instance()->OnConfigFetched.Add([this] { ++gateOpened; });
  }

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
};

TEST_F(Startup, AFirstLaunchAsksForConsentShowsAnAppOpenAdvertAndHandsOverWithTheBanner) {
  CountGate();
  ASSERT_TRUE(LoadingScreenUp());
  ASSERT_TRUE(Until([] { return platform::ConsentService::Instance().Form() != nullptr; }));
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the game stands still under the consent form";
  EXPECT_EQ(gateOpened, 0);
  Tap(platform::ConsentService::Instance().Form()->Button(0));  // "Consent"

  ASSERT_TRUE(Until([this] { return gateOpened > 0; }));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(VelquorSDK::MediationManager::UserConsent());

  ASSERT_TRUE(Until([] { return AppOpenAdvert() != nullptr; }));
  EXPECT_TRUE(LoadingScreenUp()) << "the app-open advert shows over the loading screen";
  HeadlessBackend::StepSeconds(2.1f);
  Tap(AppOpenAdvert()->CloseButton());
  ASSERT_TRUE(Until([] { return AppOpenAdvert() == nullptr; }));

  ASSERT_TRUE(Until([] { return !LoadingScreenUp() && KitSDK::IsEnterGameUseForAdsResume(); }));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), GameEntry::MAIN_SCENE);
  EXPECT_TRUE(Until([] { return KitSDK::IsBannerDisplayed(); }, 3)) << "no banner after the hand-off";
  EXPECT_EQ(gateOpened, 1);

  const auto events = platform::EventSink::ReadAll();
  auto has = [&](const std::string& service, const std::string& name) {
    for (const auto& e : events) {
      if (e.service == service && e.name == name) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("consent", "consent_given"));
  EXPECT_TRUE(has("ad_network", "app_open_opened"));
  EXPECT_TRUE(has("ad_network", "app_open_closed"));
}

TEST_F(Startup, ASecondLaunchWithAFailedFetchAsksNothingAndShowsNoAdvert) {
  ASSERT_TRUE(Until([] { return platform::ConsentService::Instance().Form() != nullptr; }));
  Tap(platform::ConsentService::Instance().Form()->Button(0));
  ASSERT_TRUE(Until([] {
    if (platform::FullscreenAdvert* advert = AppOpenAdvert()) advert->PressClose();
    return !LoadingScreenUp();
  }, 40));
  const int gems = KIT::Template::Scripts::GameData::Instance()->gem;

  // The remote configuration cannot be reached now. The failed first fetch
  // still runs the consent step (whose answer stands: no form), and by the
  // time it is done the fetch cycle has written every key with the client's
  // empty values, "hien_qc" off among them: the gate stays shut.
  Relaunch();
  platform::ServiceSettings::Current().analytics.fetchFails = true;
  CountGate();
  bool formShown = false, advertShown = false;
  ASSERT_TRUE(Until([&] {
    formShown = formShown || platform::ConsentService::Instance().Form() != nullptr;
    if (platform::FullscreenAdvert* advert = AppOpenAdvert()) {
      advertShown = true;
      advert->PressClose();
    }
    return !LoadingScreenUp();
  }, 40));
  HeadlessBackend::StepSeconds(2);
  EXPECT_FALSE(formShown);
  EXPECT_FALSE(advertShown);
  EXPECT_EQ(gateOpened, 0);
  EXPECT_FALSE(VelquorSDK::MediationManager::IsInitialize());
  EXPECT_FALSE(KitSDK::IsBannerDisplayed());
  bool shut = false;
  for (const auto& [level, message] : logs()) shut = shut || message == "Check QC Done, value f";
  EXPECT_TRUE(shut);
  EXPECT_EQ(KIT::Template::Scripts::GameData::Instance()->gem, gems) << "the gem grant came twice";
}

TEST_F(Startup, AFreshInstallThatCannotFetchShowsNoAdvert) {
  platform::ServiceSettings::Current().analytics.fetchFails = true;
  CountGate();
  bool advert = false;
  ASSERT_TRUE(Until([&] {
    advert = advert || AppOpenAdvert() != nullptr;
    if (platform::ServiceDialog* form = platform::ConsentService::Instance().Form()) form->Press(0);
    return !LoadingScreenUp();
  }, 40));
  HeadlessBackend::StepSeconds(2);
  EXPECT_FALSE(advert);
  EXPECT_EQ(gateOpened, 0);
  EXPECT_FALSE(KitSDK::IsBannerDisplayed());
  EXPECT_FALSE(VelquorSDK::MediationManager::IsInitialize());
}

}  // namespace
