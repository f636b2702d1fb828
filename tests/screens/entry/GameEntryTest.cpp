// The entry scene's start-up: the first and later launches with the
// one-time gem grant, the loading bar and its clock, the single scene load,
// the hand-off to the main scene, the saves, and a start-up that cannot go on.
#include <cmath>

#include "EntryFixture.h"
#include "engine/core/Time.h"
#include "framework/core/KitPool.h"
#include "framework/core/RoutineUtils.h"
#include "framework/core/StartupError.h"

namespace entry_test {
namespace {

// The main scene's ready report, `after` seconds of game time after its start.
class ReadyReport : public engine::Component {
 public:
  float after = 0.25f;

 protected:
  void Start() override {
    KIT::Utils::RoutineUtils::WaitInvoke(this, after, [] {
      GameEntry* entry = GameEntry::Instance();
      entry->TriggerNewSceneReady();
      entry->CheckDestroy();
    });
  }
};

constexpr const char* kSaved =
    R"({"lastPlayingUnixTime": 0, "level": 23, "coin": 4812.5, "gem": 31,)"
    R"( "characters": [{"x": 2, "y": 0, "id": 104}]})";

TEST_F(EntryTest, FirstLaunchStoresTheFirstRunRecordWithTheGrantAndItsMarkerInOneFlush) {
  Launch();
  UntilRecord();
  // Nothing else has saved: this is what a process killed now leaves.
  auto disk = Flushed();
  auto record = StoredRecord(*disk);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->gem, GameEntry::GEM_GRANT);
  EXPECT_EQ(record->coin, GameData::CreateGameData().coin);
  EXPECT_EQ(disk->GetString("version_change_update_game"), GameEntry::GEM_GRANT_MARKER);
  EXPECT_EQ(GameData::Instance()->gem, GameEntry::GEM_GRANT);

  // Killed before any other save, then started again: no second grant.
  Relaunch();
  Launch();
  UntilRecord();
  EXPECT_EQ(GameData::Instance()->gem, GameEntry::GEM_GRANT);
  EXPECT_EQ(StoredRecord(*Flushed())->gem, GameEntry::GEM_GRANT);
}

TEST_F(EntryTest, AnUpdatedGameGrantsTheGemsOnceOnTopOfTheSave) {
  engine::Preferences::SetInt("app_new_game", 1);
  engine::Preferences::SetString(GameData::KEY, kSaved);
  engine::Preferences::Save();
  Launch();
  UntilRecord();
  auto record = StoredRecord(*Flushed());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->gem, 31 + GameEntry::GEM_GRANT);
  EXPECT_EQ(record->level, 23);
  EXPECT_EQ(record->coin, 4812.5);
  ASSERT_EQ(record->characters.size(), 1u);

  Relaunch();
  Launch();
  UntilRecord();
  EXPECT_EQ(GameData::Instance()->gem, 31 + GameEntry::GEM_GRANT);
}

TEST_F(EntryTest, ASaveWithoutTheFirstRunMarkerIsKept) {
  engine::Preferences::SetString(GameData::KEY, kSaved);
  engine::Preferences::Save();
  Launch();
  UntilRecord();
  EXPECT_EQ(GameData::Instance()->level, 23);
  EXPECT_EQ(StoredRecord(*Flushed())->gem, 31 + GameEntry::GEM_GRANT);
  EXPECT_EQ(Flushed()->GetInt("app_new_game"), 1);
}

TEST_F(EntryTest, TheBarFollowsTheScaledClockAndStopsAtItsEnd) {
  Launch();
  Seconds(3);
  EXPECT_NEAR(entry->percent, 30, 0.5f);
  EXPECT_NEAR(entry->img_fill->fillAmount(), 0.3f, 0.005f);
  const std::string label = entry->txt_progress->text();
  EXPECT_EQ(label.back(), '%');
  EXPECT_NEAR(std::stof(label), entry->percent, 1e-4f);

  // The consent form's time scale of 0 holds the bar and the scene wait.
  engine::Time::SetTimeScale(0);
  const float frozen = entry->percent;
  const int loads = mainSceneLoads;
  Seconds(5);
  EXPECT_EQ(entry->percent, frozen);
  EXPECT_EQ(mainSceneLoads, loads);
  engine::Time::SetTimeScale(1);

  Seconds(7.5f);
  EXPECT_EQ(entry->percent, 100);
  EXPECT_FALSE(entry->isLoadingScene);
  EXPECT_EQ(entry->txt_progress->text(), "100%");
  EXPECT_EQ(entry->img_fill->fillAmount(), 1);
}

TEST_F(EntryTest, TheMainSceneIsLoadedOnceASecondAfterTheConfigs) {
  Launch();
  Seconds(0.5f);
  EXPECT_EQ(mainSceneLoads, 0);
  ASSERT_TRUE(UntilMainScene(2));
  Seconds(12);
  EXPECT_EQ(mainSceneLoads, 1);
  // The entry object and its loading screen outlive the load.
  EXPECT_EQ(GameEntry::Instance(), entry);
}

TEST_F(EntryTest, TheLoadingScreenGoesTwoFramesAfterBothTheFullBarAndTheReadyReport) {
  struct Case {
    const char* name;
    float readyAfter;  // seconds after the main scene starts
  };
  for (const Case& c : {Case{"ready early, at about 15 %", 0.25f}, Case{"ready late, after the bar is full", 11.0f}}) {
    SCOPED_TRACE(c.name);
    onMainScene = [&c] { engine::GameObject::Create("HUD")->AddComponent<ReadyReport>()->after = c.readyAfter; };
    Launch();
    int frames = 0;
    while (!(entry->percent >= 100 && entry->isReadyNewScene) && frames < 60 * 20) {
      Frames(1);
      ++frames;
    }
    ASSERT_TRUE(entry->isReadyNewScene);
    ASSERT_EQ(entry->percent, 100);
    // The frame in which the later of the two came: the screen still stands
    // at its end and in the next frame, and is gone after the one after.
    EXPECT_TRUE(container.alive());
    EXPECT_FALSE(entry->loadingContainer.alive());
    Frames(1);
    EXPECT_TRUE(container.alive());
    Frames(1);
    EXPECT_FALSE(container.alive());
    Relaunch();
  }
}

TEST_F(EntryTest, TheRecordIsSavedWhenTheAppIsPausedAndWhenItQuits) {
  Launch();
  ASSERT_TRUE(UntilMainScene());
  GameData::Instance()->coin = 777;
  engine::Runtime::Current().SendApplicationPause(false);
  EXPECT_NE(StoredRecord(*Flushed())->coin, 777);
  engine::Runtime::Current().SendApplicationPause(true);
  EXPECT_EQ(StoredRecord(*Flushed())->coin, 777);

  GameData::Instance()->coin = 888;
  engine::Runtime::Current().SendApplicationQuit();
  EXPECT_EQ(StoredRecord(*Flushed())->coin, 888);
  EXPECT_TRUE(Logged("Save On Application Quit"));
}

TEST_F(EntryTest, AConfigThatDoesNotLoadStopsTheStartUpWithItsReasonAndLeavesTheSaveAlone) {
  engine::Preferences::SetInt("app_new_game", 1);
  engine::Preferences::SetString(GameData::KEY, kSaved);
  engine::Preferences::SetString("version_change_update_game", GameEntry::GEM_GRANT_MARKER);
  engine::Preferences::Save();
  std::filesystem::remove(dataFolder() / "Resources" / "Configs" / "CharacterConfig.json");

  Launch();
  Seconds(12);
  EXPECT_EQ(mainSceneLoads, 0);
  const std::string& reason = KIT::StartupError::Text();
  EXPECT_NE(reason.find("Configs/CharacterConfig"), std::string::npos) << reason;
  EXPECT_TRUE(entry->errorPanel->activeSelf());
  EXPECT_NE(entry->txt_error->text().find("CharacterConfig"), std::string::npos) << entry->txt_error->text();
  EXPECT_EQ(entry->percent, 100) << "the bar still fills";

  EXPECT_FALSE(GameData::Instance()) << "the save record was read";
  engine::Runtime::Current().SendApplicationPause(true);
  engine::Runtime::Current().SendApplicationQuit();
  EXPECT_EQ(Flushed()->GetString(GameData::KEY), kSaved);
}

TEST_F(EntryTest, PreloadsRegisterEveryTemplateThatLoadsAndLogTheOthers) {
  for (const char* path : {"Test/First", "Test/Second"}) {
    engine::Templates::Register(path, engine::Template{path + 5, true, [](engine::GameObject&) {}});
  }
  preloadAssets = {{"Test/First"}, {"Test/Missing"}, {""}, {"  Test/Second \n"}};
  Launch();
  Frames(10);
  EXPECT_TRUE(Logged("Test/Missing"));
  for (const char* path : {"Test/First", "Test/Second"}) {
    SCOPED_TRACE(path);
    engine::Ref<engine::GameObject> copy = KIT::KitPool::Instantiate(path);
    KIT::KitPool::Destroy(copy.get());
    Frames(1);
    ASSERT_TRUE(copy.alive()) << "not pooled: given back, it was destroyed";
    EXPECT_FALSE(copy->activeSelf());
  }
}

TEST_F(EntryTest, TheLoadingScreenRunsOneOfItsCharactersOrKeepsItsGraphicWhenNoneLoads) {
  Launch();
  ASSERT_TRUE(graphic->skeletonData());
  EXPECT_EQ(graphic->skeletonData()->name, "Runner");
  auto run = graphic->AnimationState().GetCurrent(1);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->GetAnimation().name, "Run");
  EXPECT_TRUE(run->Loop());
  EXPECT_EQ(graphic->color().a, 1);

  Relaunch();
  runningCharacters = {{"Skeletons/Nobody"}};
  Launch();
  // Left as the scene made it: the empty skeleton of a new graphic.
  ASSERT_TRUE(graphic->skeletonData());
  EXPECT_TRUE(graphic->skeletonData()->bones.empty());
  EXPECT_FALSE(graphic->AnimationState().GetCurrent(1));
  EXPECT_TRUE(Logged("Skeletons/Nobody"));
}

}  // namespace
}  // namespace entry_test
