/*
 * Builds a small board scene around a real level manager and gives tests short calls to drive it.
 * SetUp makes a temporary resource folder out of links to the game's assets plus generated
 * configs, registers templates, creates the camera, then loads the save record and the configs
 * before it builds the manager. A test then normally calls StartLevel, which writes the board into
 * the save record and steps frames until the manager reports the level ready. Time moves through
 * Frames, so input, destruction and loading take effect when a helper steps the runtime. The
 * helpers share the manager pointer, which RebuildManager replaces.
 */
#include "BoardFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "GameConfigs.h"
#include "TestFighterBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "framework/core/KitPool.h"
#include "framework/core/KitResource.h"
#include "game/battle/BattleAnalytics.h"
#include "game/battle/CharacterCollision2D.h"
#include "game/battle/CharacterDragDrop.h"
#include "game/battle/Const.h"
#include "game/battle/HealthBarCharacter.h"
#include "game/battle/HudSeam.h"
#include "game/battle/RemoteDataBaked.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"

namespace board_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace Game::Battle;

// The "Hit" events lie inside their clips: at 0.3 s of 0.5 s for "Atk", and at 0.2 s for the up
// and down attacks. An event placed past its clip's duration would leave the attack without a hit.
constexpr const char* kBodyJson = R"({
  "name": "TestBody",
  "bones": [ { "name": "root" }, { "name": "Bullet", "parent": "root", "y": 0.5 } ],
  "animations": [
    { "name": "Idle", "duration": 1 },
    { "name": "Run", "duration": 0.5 },
    { "name": "Atk", "duration": 0.5, "events": [ { "time": 0.3, "name": "Hit" } ] },
    { "name": "AtkUp", "duration": 0.5, "events": [ { "time": 0.2, "name": "Hit" } ] },
    { "name": "AtkDown", "duration": 0.5, "events": [ { "time": 0.2, "name": "Hit" } ] },
    { "name": "Die", "duration": 0.5 }
  ]
})";

// Produces 22 fighters: ids 0 to 10 of type "Range" and ids 100 to 110 of type "Melee", alike in
// everything but id, type and tier stats. They share one body template and one projectile, so the
// templates registered in SetUp serve any id.
std::string CharacterConfigJson() {
  std::string json = R"({"characters": [)";
  bool first = true;
  for (int base : {0, 100}) {
    for (int tier = 0; tier <= 10; ++tier) {
      // Stats double with each tier. Tier 3 has 100 << 3 = 800 health and 20 << 3 = 160 attack;
      // tier 10 has 102400 and 20480. Fall depends on its damage being above that highest health.
      const int hp = 100 << tier, atk = 20 << tier;
      json += std::string(first ? "" : ",") + R"({"id": )" + std::to_string(base + tier) + R"(, "type": ")" +
              (base ? "Melee" : "Range") + R"(", "assetPath": ")" + kBodyPath + R"(", "gem": 1, "hp": )" +
              std::to_string(hp) + R"(, "atk": )" + std::to_string(atk) +
              R"(, "scale": 0.26, "projectilePath": "Test/Arrow", "projectileSpeed": 5, "cooldown": 1,)"
              R"( "avatarPath": "", "name": "f", "healthBarOffsetY": 0.7, "attackCircleRadius": 30,)"
              R"( "attackCircleOffsetY": 30})";
      first = false;
    }
  }
  return json + "]}";
}

// Level rows with the given columns set; every other column empty.
std::string LevelJson(int level, const std::vector<std::pair<std::string, int>>& cells) {
  // A column name is "c", then the row, then the column, so {"c42", 1} puts fighter 1 at x 2, y 4.
  // A name outside the fifteen listed below is dropped without an error.
  std::string json = R"({"level": )" + std::to_string(level) + R"(, "coin": 0)";
  for (const char* column : {"c50", "c51", "c52", "c53", "c54", "c40", "c41", "c42", "c43", "c44", "c30", "c31",
                             "c32", "c33", "c34"}) {
    // -1 marks an empty cell, since 0 is a real fighter id. If a column is given twice, the later
    // value wins.
    int id = -1;
    for (auto& [name, value] : cells) {
      if (name == column) id = value;
    }
    json += std::string(", \"") + column + "\": " + std::to_string(id);
  }
  return json + "}";
}

std::string LevelConfigJson() {
  std::string json = R"({"levels": [)" + LevelJson(1, {{"c32", 100}}) + "," +
                     LevelJson(2, {{"c31", 0}, {"c33", 100}}) + "," +
                     LevelJson(3, {{"c30", 101}, {"c42", 1}, {"c34", 101}});
  for (int level = 4; level <= 12; ++level) json.append(",").append(LevelJson(level, {{"c32", 100}}));
  return json + "]}";
}

std::string BackgroundConfigJson() {
  // The second background unlocks at level 11, inside the twelve configured levels, so tests can
  // cross from one band to the other.
  return std::string(R"({"backgrounds": [)") + R"({"id": 1, "templatePath": ")" + kBackground1 +
         R"(", "avartarsPath": "", "levelUnLock": 1, "nameBg": "a", "description": ""},)" +
         R"({"id": 2, "templatePath": ")" + kBackground2 +
         R"(", "avartarsPath": "", "levelUnLock": 11, "nameBg": "b", "description": ""}]})";
}

void BuildFighter(GameObject& root) {
  battle_test::BuildTestFighter(root, {.fillLayer = "Character", .pickOffset = Vector2(0, 0.2f)});
}

std::filesystem::path RealAssets() {
  // A variable that is set but empty counts as unset and falls back to the path built in at
  // compile time.
  if (const char* env = std::getenv("MF_ASSETS_DIR"); env && *env) return env;
  return MF_ASSETS_DIR;
}

}  // namespace

void BoardTest::SetUp() {
  RuntimeTest::SetUp();
  engine::Random::InitState(11);
  engine::Screen::SetResolution(1080, 1920);

  // The game's own resources (sounds, skeletons), with configs of our own.
  const std::filesystem::path real = RealAssets();
  // The old value is copied into a string before setenv below, because the pointer getenv returns
  // may no longer be valid once the variable changes.
  if (const char* old = std::getenv("MF_ASSETS_DIR")) previousAssets_ = old;
  const std::filesystem::path assets = dataFolder() / "Resources";
  std::filesystem::create_directories(assets);
  for (const auto& entry : std::filesystem::directory_iterator(real)) {
    // "Configs" must not be linked: WriteAsset would then write through the link and overwrite the
    // game's real configs. Skipping it lets WriteAsset create a plain folder of that name.
    if (entry.path().filename() == "Configs") continue;
    std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
  }
  // This has to come after RealAssets has read the variable and before the configs are loaded;
  // from here on the variable names the temporary folder.
  setenv("MF_ASSETS_DIR", assets.c_str(), 1);
  WriteAsset("Configs/CharacterConfig.json", CharacterConfigJson());
  WriteAsset("Configs/LevelConfig.json", LevelConfigJson());
  WriteAsset("Configs/BackgroundConfig.json", BackgroundConfigJson());

  std::string error;
  std::shared_ptr<const engine::SkeletonData> body = engine::ParseSkeletonJson(kBodyJson, "TestBody", error);
  ASSERT_TRUE(body) << error;
  // The builder captures the shared pointer by value, so the parsed skeleton lives as long as the
  // template does, well past the end of SetUp.
  engine::Templates::Register(kBodyPath, engine::Template{"Body", true, [body](GameObject& root) {
                                                           auto* visual = root.AddComponent<engine::SkeletonAnimation>();
                                                           visual->SetSkeletonData(body);
                                                           visual->SetSortingLayerName("Character");
                                                         }});
  engine::Templates::Register(Const::CHARACTER_TEMPLATE, engine::Template{"Character", true, BuildFighter});
  engine::Templates::Register("Test/Arrow", engine::Template{"Arrow", true, [](GameObject& root) {
                                                              root.AddComponent<engine::CircleCollider2D>()->radius = 0.05f;
                                                            }});
  engine::Templates::Register(kBoxPath, engine::Template{"SecretBox", true, [](GameObject& root) {
                                                          root.AddComponent<engine::SkeletonAnimation>();
                                                        }});
  for (const char* path : {kBackground1, kBackground2}) {
    const std::string name = std::filesystem::path(path).filename().string();
    engine::Templates::Register(path, engine::Template{name, true, nullptr});
  }

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(6.5f);

  BattleAnalytics::SetSink([this](const std::string& name) { analytics.push_back(name); });
  HudSeam::SetUpdateLayoutButton([this] { ++layoutRefreshes; });
  GameData::Load();
  LoadConfigs();
  BuildManager();
}

void BoardTest::TearDown() {
  // The base class tears down while the variable still names the temporary folder. Afterwards the
  // variable returns to its former value, or is removed if it was not set, so the next test's
  // RealAssets doesn't start from this test's folder.
  RuntimeTest::TearDown();
  if (previousAssets_) {
    setenv("MF_ASSETS_DIR", previousAssets_->c_str(), 1);
  } else {
    unsetenv("MF_ASSETS_DIR");
  }
}

void BoardTest::WriteAsset(const std::string& relative, const std::string& text) {
  const auto file = dataFolder() / "Resources" / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void BoardTest::LoadConfigs() {
  using namespace Game::Config;
  // Unloading first makes the load below read the files again, so a test can change a config with
  // WriteAsset and then call this.
  for (const char* path : {LevelConfig::PATH, CharacterConfig::PATH, BackgroundConfig::PATH}) KIT::KitResource::Unload(path);
  ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Frames(1); }));
}

void BoardTest::BuildManager() {
  // The root stays detached until the board and the box template are assigned, so the manager
  // doesn't start with those fields unset. Attach takes over ownership; the raw manager pointer
  // remains usable while the scene keeps the object.
  auto root = GameObject::CreateDetached("GameManager");
  GameObject* boardObject = GameObject::Create("Board", root.get());
  auto* board = boardObject->AddComponent<NewGameManager::CharacterMatrix>();
  manager = root->AddComponent<NewGameManager>();
  manager->matrix = board;
  manager->gachaBoxTemplate = engine::Templates::Find(kBoxPath);
  GameObject::Attach(std::move(root));
  Frames(1);  // the manager starts and listens to the advert pause
}

void BoardTest::RebuildManager() {
  // The frame between Destroy and BuildManager lets the old manager go before the new one starts.
  // Listeners that a test added to the old manager's events are not carried over and must be added
  // again.
  GameObject::Destroy(&manager->gameObject());
  Frames(1);
  BuildManager();
}

void BoardTest::SetRemoteLevels(const std::string& levelData) {
  // The source returns the same text whatever key is asked for. The text is captured by value, so
  // it outlives the caller's argument.
  RemoteDataBaked::SetRemoteStringSource([levelData](const std::string&) { return levelData; });
  RemoteDataBaked::UpdateRemoteConfigData();
}

void BoardTest::StartLevel(std::vector<GameData::LevelCellData> board, int level) {
  // The board and level must be in the save record before Init, which sets the level up from them.
  Data().characters = std::move(board);
  Data().level = level;
  bool ready = false;
  const auto token = manager->OnInitLevel.Add([&ready] { ready = true; });
  manager->Init();
  // Waits at most 30 frames, half a second at the default step. The listener refers to a local
  // variable, so it is removed before the assertion, which may return early.
  for (int i = 0; i < 30 && !ready; ++i) Frames(1);
  manager->OnInitLevel.Remove(token);
  ASSERT_TRUE(ready);
}

NewCharacter* BoardTest::At(int x, int y) const {
  engine::Ref<NewCharacter> item;
  manager->matrix->FindOccupant(Game::Battle::Cell(x, y), item);
  return item.get();
}

void BoardTest::PoolFighters() {
  // The template is looked up by path, so SetUp must have registered it. Call this before
  // StartLevel if that level's fighters are to come from the pool.
  KIT::KitPool::RegisterPool(engine::Templates::Find(Const::CHARACTER_TEMPLATE), 0);
}

void BoardTest::Fall(NewCharacter* fighter) {
  // One hit of 1000000 exceeds the highest configured health of 102400. The 600 frames are ten
  // seconds, far longer than the half-second "Die" clip, and the fight goes on for the other
  // fighters meanwhile.
  if (!manager->IsRunning()) manager->StartBattle();
  fighter->TakeDamage(1000000);
  Frames(600);
}

NewCharacter* BoardTest::Spawn(Team team, int x, int y, int id) {
  if (!manager->InitCharacter(team, GameData::LevelCellData(x, y, id))) return nullptr;
  return At(x, y);
}

std::vector<NewCharacter*> BoardTest::Fighters(Team team) const {
  std::vector<NewCharacter*> all;
  manager->Foreach(team, [&all](NewCharacter* c) { all.push_back(c); });
  return all;
}

Vector3 BoardTest::Centre(int x, int y) const { return manager->matrix->GetPositionAt(Game::Battle::Cell(x, y)); }

engine::Vector2 BoardTest::ScreenOf(Vector3 world) const {
  const Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

void BoardTest::Drag(Vector3 from, Vector3 to) {
  // Takes four frames, one for each input call. The fighter passes the midpoint before the target,
  // and the final touch position equals the last move, so the drop is judged at the target itself.
  engine::Input::PointerDown(0, ScreenOf(from));
  Frames(1);
  engine::Input::PointerMove(0, ScreenOf((from + to) * 0.5f));
  Frames(1);
  engine::Input::PointerMove(0, ScreenOf(to));
  Frames(1);
  engine::Input::PointerUp(0, ScreenOf(to));
  Frames(1);
}

void BoardTest::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) engine::Runtime::Current().Step(dt);
}

}  // namespace board_test
