// A run's start-up from the player's data folder to the main board, and
// what it does when a config shipped with the game cannot be used.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "MainSceneSetup.h"
#include "PlayerData.h"
#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/core/StartupError.h"
#include "game/data/GameData.h"
#include "platform/ServiceSettings.h"
#include "screens/entry/GameEntry.h"

namespace {

namespace fs = std::filesystem;
using KIT::Template::Scripts::GameData;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A run over the game's own assets, with a copy of the configs that a test
// may spoil, and a save record of a player well into the game.
class Startup : public testing_support::RuntimeTest {
 protected:
  static constexpr const char* kSaved =
      R"({"lastPlayingUnixTime": 0, "level": 23, "coin": 4812.5, "gem": 31,)"
      R"( "characters": [{"x": 2, "y": 0, "id": 104}, {"x": 1, "y": 1, "id": 6}]})";

  void SetUp() override {
    RuntimeTest::SetUp();
    if (const char* old = std::getenv("MF_ASSETS_DIR")) previousAssets_ = old;
    realAssets_ = engine::AssetsRoot();
  }
  void TearDown() override {
    playerData_.reset();
    if (previousAssets_) {
      setenv("MF_ASSETS_DIR", previousAssets_->c_str(), 1);
    } else {
      unsetenv("MF_ASSETS_DIR");
    }
    RuntimeTest::TearDown();
  }

  // A fresh data folder and assets folder under `name`, the data folder
  // holding the record.
  void Prepare(const std::string& name) {
    const fs::path root = dataFolder() / name;
    assets_ = root / "Resources";
    fs::create_directories(assets_);
    for (const auto& entry : fs::directory_iterator(realAssets_)) {
      if (entry.path().filename() == "Configs") {
        fs::copy(entry.path(), assets_ / "Configs");
      } else {
        fs::create_symlink(entry.path(), assets_ / entry.path().filename());
      }
    }
    setenv("MF_ASSETS_DIR", assets_.c_str(), 1);
    setenv("MF_DATA_DIR", (root / "data").c_str(), 1);
    auto store = engine::PreferenceStore::Open(engine::DataFolder::PreferencesFile());
    store->SetString(GameData::KEY, kSaved);
    store->Flush();
  }

  // Replaces the first match of `pattern` by `to` in a config file of the
  // copy.
  void Spoil(const std::string& config, const std::string& pattern, const std::string& to) {
    const fs::path file = assets_ / "Configs" / (config + ".json");
    const std::string text = ReadText(file);
    const std::regex match(pattern);
    ASSERT_TRUE(std::regex_search(text, match)) << pattern;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << std::regex_replace(text, match, to, std::regex_constants::format_first_only);
  }

  // Starts the run and plays it for two seconds, then quits as the game does.
  void RunAndQuit() {
    std::string error;
    playerData_ = app::PlayerData::Open(error);
    ASSERT_NE(playerData_, nullptr) << error;
    platform::ServiceSettings::Current().adNetwork.consentAnswer = "consent";
    app::StartGame();
    engine::HeadlessBackend::StepSeconds(2.0f);
    scene_ = engine::SceneManager::ActiveSceneName();
    loadedRecord_ = GameData::Instance() != nullptr;
    stopped_ = KIT::StartupError::Text();
    engine::HeadlessBackend::Quit();
    engine::Runtime::Reset();
    playerData_.reset();
  }

  std::string StoredRecord() const {
    return engine::PreferenceStore::Open(engine::DataFolder::PreferencesFile())->GetString(GameData::KEY);
  }

  std::string scene_, stopped_;
  bool loadedRecord_ = false;

 private:
  fs::path realAssets_, assets_;
  std::optional<std::string> previousAssets_;
  std::unique_ptr<app::PlayerData> playerData_;
};

TEST_F(Startup, TheShippedConfigsLeadToTheMainBoard) {
  Prepare("shipped");
  RunAndQuit();
  EXPECT_EQ(stopped_, "");
  EXPECT_EQ(scene_, Game::Scripts::GameEntry::MAIN_SCENE);
  EXPECT_TRUE(loadedRecord_);
}

// A spoilt config would give a board without fighters whose fight is won
// at once (or one that never ends): the start-up stops with the reason,
// and the player's record is not touched.
TEST_F(Startup, AConfigThatCannotBeUsedStopsTheStartUpAndLeavesTheSaveAlone) {
  const struct {
    const char* name;
    const char* config;
    std::string pattern, to;
    std::vector<std::string> reason;
  } cases[] = {
      {"broken JSON", "CharacterConfig", R"(\[)", "", {"Configs/CharacterConfig"}},
      {"a number beyond a double", "LevelConfig", R"("coin": [0-9.]+)", R"("coin": 1e400)",
       {"Configs/LevelConfig", "number overflow", "line "}},
      {"a fighter without hit points", "CharacterConfig", R"("hp": [0-9]+)", R"("hp": 0)",
       {"Configs/CharacterConfig", "entry 0 (fighter ", "\"hp\" is 0"}},
      {"a fighter without attack circle", "CharacterConfig", R"("attackCircleRadius": [0-9.]+)",
       R"("attackCircleRadius": -1)", {"entry 0 (fighter ", "\"attackCircleRadius\" is -1"}},
      {"a body that does not exist", "CharacterConfig", R"("assetPath": "[^"]*")",
       R"("assetPath": "Skeletons/Fighters/Melee_99")", {"entry 0 (fighter ", "\"assetPath\"", "Melee_99"}},
      {"a ranged fighter without arrow", "CharacterConfig", R"("projectilePath": "[^"]+")",
       R"("projectilePath": "Prefabs/Nothing")", {"\"projectilePath\" names \"Prefabs/Nothing\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.name);
    Spoil(c.config, c.pattern, c.to);
    RunAndQuit();
    for (const std::string& fragment : c.reason) EXPECT_NE(stopped_.find(fragment), std::string::npos) << stopped_;
    EXPECT_TRUE(Logged("The game cannot start: " + stopped_));
    EXPECT_NE(scene_, Game::Scripts::GameEntry::MAIN_SCENE);
    EXPECT_FALSE(loadedRecord_);
    EXPECT_EQ(StoredRecord(), kSaved);
  }
}

TEST_F(Startup, ASecondCopyOfTheGameOnTheSameDataFolderIsRefused) {
  Prepare("two copies");
  std::string error;
  auto first = app::PlayerData::Open(error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(app::PlayerData::Open(error), nullptr);
  EXPECT_NE(error.find("Another copy of the game is already running"), std::string::npos) << error;
  EXPECT_TRUE(Logged("Another copy of the game"));
  first.reset();
  EXPECT_NE(app::PlayerData::Open(error), nullptr) << error;
}

}  // namespace
