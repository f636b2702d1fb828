// The robot player's runs: the game from a first launch, as the app starts
// it on the player's data folder, played by touches alone for 30 levels,
// with the advert stand-ins answering a seeded mix of fills, display
// failures and early closes; and a player back at level 12 with one weak
// fighter and no coins, who loses, is offered the chest and the secret box,
// and plays on to two wins. The report says how far it got.
//
// MF_ROBOT_SEED=<n> replays another seed (the report names the one played).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "PlayerData.h"
#include "RobotLaunch.h"
#include "RobotPlayer.h"
#include "RuntimeFixture.h"
#include "SavedState.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "game/data/GameData.h"

namespace {

constexpr int kLevels = 30;
constexpr uint32_t kSeed = 20240603;

uint32_t Seed() {
  const char* text = std::getenv("MF_ROBOT_SEED");
  return text && *text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : kSeed;
}

using KIT::Template::Scripts::GameData;

class RobotRun : public testing_support::RuntimeTest {
 protected:
  void OpenPlayerData() {
    std::string refused;
    playerData = app::PlayerData::Open(refused);
    ASSERT_TRUE(playerData) << refused;
  }
  void TearDown() override {
    engine::Runtime::Reset();
    playerData.reset();
    RuntimeTest::TearDown();
  }
  std::unique_ptr<app::PlayerData> playerData;
};

TEST_F(RobotRun, LevelsFromAFirstLaunchByTouchesAlone) {
  const uint32_t seed = Seed();
  ASSERT_NO_FATAL_FAILURE(OpenPlayerData());
  const robot::AdvertMix mix = robot::LaunchTheGame(seed);
  robot::RobotPlayer player(seed);
  const bool entered = player.EnterTheGame();
  if (entered) player.Play(kLevels);
  const robot::RobotReport& report = player.report();
  std::cout << report.ToString() << "\n" << mix.ToString() << "\nMF_ROBOT_SEED=" << seed << " replays it\n";

  ASSERT_TRUE(entered) << report.stuck;
  EXPECT_EQ(report.firstLevel, 1) << "a first launch";
  EXPECT_TRUE(report.stuck.empty()) << report.stuck;
  EXPECT_GE(report.LevelsWon(), kLevels);
  EXPECT_TRUE(report.issues.empty()) << report.ToString();
  EXPECT_GE(report.dailyGems, 1) << "the daily reward opens with its free gem at level 4";
  // What the game stores is what the player sees: level, coins, gems and the
  // fighters on their cells.
  const auto stored =
      engine::PreferenceStore::Open(engine::DataFolder::PreferencesFile())->GetString(GameData::KEY);
  EXPECT_EQ(robot::SavedState::FromRecordText(stored).ToLine(), robot::SavedState::OfGame().ToLine());
}

TEST_F(RobotRun, ALostLevelOffersTheChestAndTheSecretBoxAndThePlayerWinsAgain) {
  const uint32_t seed = Seed();
  ASSERT_NO_FATAL_FAILURE(OpenPlayerData());
  GameData record = GameData::CreateGameData();
  record.level = 12;
  record.coin = 0;
  record.characters = {{2, 0, 100}};
  engine::Preferences::SetString(GameData::KEY, engine::Json::ToJson(record));
  engine::Preferences::SetInt("app_new_game", 1);
  engine::Preferences::Save();
  const robot::AdvertMix mix = robot::LaunchTheGame(seed);
  robot::RobotHabits habits;
  habits.collectChest = habits.openSecretBox = 1;
  robot::RobotPlayer player(seed, habits);
  const bool entered = player.EnterTheGame();
  if (entered) player.Play(2);
  const robot::RobotReport& report = player.report();
  std::cout << report.ToString() << "\n" << mix.ToString() << "\nMF_ROBOT_SEED=" << seed << " replays it\n";

  ASSERT_TRUE(entered) << report.stuck;
  EXPECT_EQ(report.firstLevel, 12);
  EXPECT_TRUE(report.stuck.empty()) << report.stuck;
  EXPECT_GE(report.LevelsWon(), 2);
  EXPECT_GE(report.losses, 1) << "one fighter of the first tier against level 12";
  EXPECT_GE(report.chestsOpened, 1) << "the chest flies in after a lost level";
  EXPECT_GE(report.secretBoxesOffered, 1) << "the secret box is offered when the coins fall short after a loss";
  EXPECT_TRUE(report.issues.empty()) << report.ToString();
}

}  // namespace
