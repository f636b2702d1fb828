/*
 * Launches an entry scene over a preference store and checks what one app start does: the order of
 * its hooks, the open count, the stored switches and the application settings. Launch() puts a
 * recording entry scene into the run, and Relaunch() resets the runtime while the store stays, so
 * a second Launch() acts as a later start of the same app. Which path a launch takes depends on
 * the new game marker in the store.
 */
#include "framework/core/KitEntryScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreferenceFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/core/AppOpenCount.h"
#include "framework/core/KitSetting.h"
#include "framework/core/KitSizeConverted.h"

using engine::GameObject;
using engine::HeadlessBackend;
using engine::Preferences;
using KIT::KitEntryScene;
using KIT::KitOrientation;

namespace {

// An entry scene that records its hooks.
class ProbeEntry : public KitEntryScene {
 public:
  std::vector<std::string> hooks;
  // Stays at -1 when the new game hook has not run.
  int countSeenAtNewGame = -1;

 protected:
  void OnAwake() override { hooks.push_back("awake"); }
  void OnNewGame() override {
    hooks.push_back("new game");
    // Read inside the hook, so it shows whether the count goes up before or after it. The first
    // launch sees 0 here and stores 1 afterwards.
    countSeenAtNewGame = KIT::AppOpenCount().Get();
  }
  void OnStart() override { hooks.push_back("start"); }
};

class EntryScene : public core_test::PreferenceTest {
 protected:
  // Places the entry scene as a scene would: fields set, then the object
  // joins the scene; one frame runs the start step.
  ProbeEntry* Launch(bool enableDebug = true, KitOrientation orientation = KitOrientation::Portrait) {
    // Created detached so that both fields are set before the awake step, which already uses them.
    auto object = GameObject::CreateDetached("GameEntry");
    auto* entry = object->AddComponent<ProbeEntry>();
    entry->enableDebug = enableDebug;
    entry->orientation = orientation;
    GameObject::Attach(object);
    HeadlessBackend::Step();
    // The entry belongs to the run, so do not use the pointer after Relaunch().
    return entry;
  }
  // The app is closed and opened again: a new run over the same store.
  void Relaunch() { engine::Runtime::Reset(); }
};

TEST_F(EntryScene, FirstLaunchSwitchesEverythingOnAndCountsOneOpen) {
  ProbeEntry* entry = Launch();
  EXPECT_EQ(entry->hooks, (std::vector<std::string>{"awake", "new game", "start"}));
  EXPECT_EQ(entry->countSeenAtNewGame, 0);
  auto flushed = Flushed();
  // The default of -1 tells a value that was never written from a stored 0.
  EXPECT_EQ(flushed->GetInt("app_open_count", -1), 1);
  EXPECT_EQ(flushed->GetInt("app_new_game", -1), 1);
  EXPECT_EQ(flushed->GetInt("play_music", -1), 1);
  EXPECT_EQ(flushed->GetInt("play_sound", -1), 1);
  EXPECT_EQ(flushed->GetInt("vibrate", -1), 1);
  EXPECT_TRUE(KIT::KitSetting::CanPlaySound());
}

TEST_F(EntryScene, LaterLaunchesKeepThePlayersSwitchesAndCountOnwards) {
  Launch();
  // Turning sound off gives the later launches something to lose: if the new game step ran again,
  // it would switch sound back on.
  KIT::KitSetting::SetPlaySound(false);
  for (int launch = 2; launch <= 4; ++launch) {
    SCOPED_TRACE(launch);
    Relaunch();
    ProbeEntry* entry = Launch();
    EXPECT_EQ(entry->hooks, (std::vector<std::string>{"awake", "start"}));
    EXPECT_EQ(Flushed()->GetInt("app_open_count", -1), launch);
    EXPECT_EQ(Preferences::GetInt("play_sound", -1), 0);
    EXPECT_EQ(Preferences::GetInt("play_music", -1), 1);
  }
}

TEST_F(EntryScene, AMissingMarkerMeansANewGameEvenWithACountStored) {
  // The count is stored but the marker is not, so the launch is treated as new: 7 is put back to 0
  // before the hook, and counting this launch makes it 1.
  Preferences::SetInt("app_open_count", 7);
  ProbeEntry* entry = Launch();
  EXPECT_EQ(entry->countSeenAtNewGame, 0);
  EXPECT_EQ(KIT::AppOpenCount().Get(), 1);
}

TEST_F(EntryScene, CreationStepSetsUpTheApplication) {
  ProbeEntry* entry = Launch(true, KitOrientation::Portrait);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_TRUE(engine::Application::runInBackground());
  EXPECT_EQ(engine::Application::vSyncCount(), 0);
  EXPECT_TRUE(engine::Log::Enabled());
  EXPECT_EQ(Flushed()->GetString("orientation"), "Portrait");
  EXPECT_EQ(KitEntryScene::Instance(), entry);
  EXPECT_TRUE(entry->gameObject().keptAcrossLoads());
}

TEST_F(EntryScene, OrientationIsRewrittenAtEveryLaunch) {
  Launch(true, KitOrientation::Portrait);
  Relaunch();
  Launch(true, KitOrientation::Landscape);
  // The second launch must replace the stored "Portrait", and the size conversion must report the
  // new value too.
  EXPECT_EQ(Flushed()->GetString("orientation"), "Landscape");
  EXPECT_EQ(KIT::KitSizeConverted::Orientation(), KitOrientation::Landscape);
}

TEST_F(EntryScene, DebugOffSilencesTheLog) {
  Launch(false);
  EXPECT_FALSE(engine::Log::Enabled());
  // Even an error is dropped while the log is off.
  engine::Log::Error("dropped");
  EXPECT_FALSE(Logged("dropped"));
}

TEST_F(EntryScene, SurvivesASceneLoadAndClearsInstanceWhenDestroyed) {
  // An empty scene is enough, since all that matters is that the load replaces the current one.
  engine::SceneManager::Register("EntrySceneTest/Next", [] {});
  ProbeEntry* entry = Launch();
  engine::SceneManager::LoadSceneAsync("EntrySceneTest/Next");
  HeadlessBackend::Step();
  ASSERT_EQ(KitEntryScene::Instance(), entry);
  // The object is gone after the next step, so entry must not be read from here on.
  GameObject::Destroy(&entry->gameObject());
  HeadlessBackend::Step();
  EXPECT_EQ(KitEntryScene::Instance(), nullptr);
}

}  // namespace
