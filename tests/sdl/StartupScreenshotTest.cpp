// The start-up as a player sees it, drawn through the offscreen surface on a
// 1080 x 1920 screen at 440 dpi from the entry scene the game builds: the
// loading screen at 30 %, the consent form over it, an app-open advert over
// it, the advert cover, and the forced update's panel. Each picture is kept
// under artifacts/ and checked for what it must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Artifacts.h"
#include "RuntimeFixture.h"
#include "content/entry/EntryScene.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "platform/AdNetworkClient.h"
#include "platform/ConsentService.h"
#include "platform/FullscreenAdvert.h"
#include "platform/ServiceDialog.h"
#include "platform/ServiceSettings.h"
#include "platform/StoreClient.h"
#include "screens/entry/GameEntry.h"
#include "services/facade/AdLoading.h"

namespace {

using namespace engine;
using Game::Scripts::GameEntry;

// Each test lets the game run in simulated frames until a condition holds, draws that one frame
// and checks the list it was drawn from. SetUp loads the entry scene with the consent form and
// app-open advert settings at values the other pictures need; a test that wants either changes the
// shared settings before its first Step. Until drives the frames, and Shoot turns the current
// state into a draw list, a PNG and the value the test inspects. The text and bar checks read draw
// commands, not pixels.
constexpr int kWidth = 1080, kHeight = 1920;

using testing_support::ArtifactsDir;

// The fragment must lie within a single Text command; words split over two commands are not found.
bool DrawsText(const DrawList& list, const std::string& fragment) {
  return std::any_of(list.commands.begin(), list.commands.end(), [&](const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Text && c.text.find(fragment) != std::string::npos;
  });
}

class StartupScreenshots : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // A fixed seed makes the engine's random choices repeat from run to run.
    Random::InitState(3);
    Screen::SetResolution(kWidth, kHeight);
    Screen::SetDpi(440);
    auto& s = platform::ServiceSettings::Current();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path goes into the settings.
    std::ofstream(dataFolder() / "remote.json")
        << R"({"hien_qc": true, "show_open_ads": true, "show_open_ads_first_open": true})";
    s.analytics.remoteValuesFile = (dataFolder() / "remote.json").string();
    s.adNetwork.consentRegion = "Other";
    s.adNetwork.appOpenFill = 0;
    // The main scene gets an empty builder: its name is registered, but loading it builds nothing.
    SceneManager::Register(GameEntry::MAIN_SCENE, [] {});
    Content::RegisterEntryScene();
    SceneManager::LoadScene(Content::ENTRY_SCENE);
  }

  static void Step() { Runtime::Current().Step(1.0f / 60); }
  // The condition is tested before each step, so one that already holds costs no frame, and once
  // more after the last. The default 1200 frames are 20 seconds of game time.
  static bool Until(const std::function<bool()>& done, int frames = 1200) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // The same list is drawn and returned, so the checks and the PNG show one frame. The checks here
  // are EXPECT because ASSERT cannot be used in a function that returns a value.
  DrawList Shoot(const std::string& name) {
    DrawList list = DrawListBuilder::Build();
    SdlOffscreen surface(kWidth, kHeight);
    EXPECT_TRUE(surface.ok());
    surface.Draw(list);
    EXPECT_TRUE(surface.SavePng(ArtifactsDir() / name));
    return list;
  }
};

TEST_F(StartupScreenshots, TheLoadingScreenAtThirtyPercent) {
  ASSERT_TRUE(Until([] { return GameEntry::Instance()->percent >= 30; }));
  const DrawList list = Shoot("loading_screen_30.png");
  EXPECT_TRUE(DrawsText(list, "30"));
  EXPECT_TRUE(DrawsText(list, "%"));
  // The bar's fill covers about 30 % of its width.
  const auto fill = std::find_if(list.commands.begin(), list.commands.end(), [](const DrawCommand& c) {
    return c.sprite && c.sprite->path == "Sprites/UI/Loading/bar_fill";
  });
  // This has to stop the test when no fill was drawn, as the next line dereferences the iterator.
  ASSERT_NE(fill, list.commands.end());
  // With 776 as the full width, the drawn part may be about 210 to 256 pixels wide; exactly 30 %
  // is 232.8.
  EXPECT_NEAR(fill->Bounds().width / 776, 0.3, 0.03);
}

TEST_F(StartupScreenshots, TheConsentFormOverTheLoadingScreen) {
  platform::ServiceSettings::Current().adNetwork.consentRegion = "EEA";
  ASSERT_TRUE(Until([] { return platform::ConsentService::Instance().Form() != nullptr; }));
  Step();
  const DrawList list = Shoot("consent_dialog.png");
  EXPECT_TRUE(DrawsText(list, platform::ConsentService::CONSENT_BUTTON));
  EXPECT_TRUE(DrawsText(list, platform::ConsentService::REFUSE_BUTTON));
  EXPECT_TRUE(DrawsText(list, "privacy"));
}

TEST_F(StartupScreenshots, AnAppOpenAdvertOverTheLoadingScreen) {
  platform::ServiceSettings::Current().adNetwork.appOpenFill = 1;
  ASSERT_TRUE(Until([] { return platform::AdNetworkClient::Instance().Showing() != nullptr; }));
  for (int i = 0; i < 40; ++i) Step();  // settled in
  // The loading screen must still exist here, or the advert would be pictured over something else.
  ASSERT_TRUE(GameEntry::Instance()->loadingContainer.alive());
  const DrawList list = Shoot("app_open_over_loading.png");
  EXPECT_TRUE(DrawsText(list, "WELCOME BACK"));
  EXPECT_TRUE(DrawsText(list, "Advert"));
}

TEST_F(StartupScreenshots, TheAdvertCover) {
  ASSERT_TRUE(Until([] { return GameEntry::Instance()->percent >= 20; }));
  KIT::Template::Scripts::AdLoading::Open();
  for (int i = 0; i < 20; ++i) Step();
  const DrawList list = Shoot("advert_cover.png");
  EXPECT_TRUE(DrawsText(list, "Your game goes on after the advert"));
}

TEST_F(StartupScreenshots, TheForcedUpdatePanel) {
  ASSERT_TRUE(Until([] { return GameEntry::Instance()->percent >= 20; }));
  platform::StoreClient& store = platform::StoreClient::Instance();
  Task<platform::StoreResult<platform::AppUpdateInfo>> info = store.GetAppUpdateInfo();
  // The information arrives while frames run; its Result is read only once the task has completed.
  ASSERT_TRUE(Until([&] { return info.IsCompleted(); }));
  Task<platform::AppUpdateErrorCode> update =
      store.StartUpdate(info.Result().Result, platform::AppUpdateOptions::ImmediateAppUpdateOptions());
  // The update task is not waited for: the panel must be there one frame after the start.
  Step();
  ASSERT_TRUE(store.UpdatePanel());
  const DrawList list = Shoot("update_panel.png");
  EXPECT_TRUE(DrawsText(list, "Update required"));
  EXPECT_TRUE(DrawsText(list, platform::StoreClient::UPDATE_BUTTON));
}

}  // namespace
