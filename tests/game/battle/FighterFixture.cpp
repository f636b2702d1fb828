/*
 * Builds the small battle that the fighter tests run in and steps it frame by frame. SetUp
 * registers the body, fighter, arrow and damage number templates, then creates a manager with its
 * board and a level object. Spawn instantiates the fighter template under that level, initialises
 * it from a hand-made config and enters it in the manager's set for its team, so it needs a
 * finished SetUp. Time passes only through Frames, which Run and SetUp also use.
 */
#include "FighterFixture.h"

#include <cmath>
#include <memory>

#include "TestFighterBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterCollision2D.h"
#include "game/battle/CharacterDragDrop.h"
#include "game/battle/Const.h"
#include "game/battle/HealthBarCharacter.h"
#include "game/battle/TextDamage.h"

namespace fighter_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace Game::Battle;

// The durations and "Hit" times repeat kAtkLength, kAtkHit, kRangedAtkLength and kDieLength from
// the header. Change both together: the tests work out their waits from the constants, such as 1 -
// 0.8 = 0.2 s for the rest of a melee swing.
constexpr const char* kBodyJson = R"({
  "name": "TestFighter",
  "bones": [ { "name": "root" }, { "name": "Bullet", "parent": "root", "y": 0.5 } ],
  "animations": [
    { "name": "Idle", "duration": 1 },
    { "name": "Run", "duration": 0.5 },
    { "name": "Atk", "duration": 1, "events": [ { "time": 0.8, "name": "Hit" } ] },
    { "name": "AtkUp", "duration": 0.6, "events": [ { "time": 0.3, "name": "Hit" } ] },
    { "name": "AtkDown", "duration": 0.6, "events": [ { "time": 0.3, "name": "Hit" } ] },
    { "name": "Die", "duration": 0.5 }
  ]
})";

void BuildFighter(GameObject& root) { battle_test::BuildTestFighter(root, {.fillLayer = "Default"}); }

void BuildTextDamage(GameObject& root) {
  GameObject* label = GameObject::Create("Label", &root);
  auto* number = root.AddComponent<TextDamage>();
  number->txt = label->AddComponent<engine::Text>();
}

}  // namespace

// The fixed seed makes random draws repeat from run to run. Templates are registered before
// anything is spawned, since Spawn dereferences the result of Find unchecked.
void FighterTest::SetUp() {
  RuntimeTest::SetUp();
  engine::Random::InitState(7);

  std::string error;
  std::shared_ptr<const engine::SkeletonData> body = engine::ParseSkeletonJson(kBodyJson, "TestFighter", error);
  ASSERT_TRUE(body) << error;
  // The lambda holds its own shared_ptr to the parsed skeleton, so the data outlives SetUp and all
  // bodies made from this template share it.
  engine::Templates::Register(kBodyPath, engine::Template{"Body", true, [body](GameObject& root) {
                                                           auto* visual = root.AddComponent<engine::SkeletonAnimation>();
                                                           visual->SetSkeletonData(body);
                                                           visual->SetSortingLayerName("Character");
                                                         }});
  engine::Templates::Register(Const::CHARACTER_TEMPLATE, engine::Template{"Character", true, BuildFighter});
  engine::Templates::Register(kArrowPath, engine::Template{"Arrow", true, [](GameObject& root) {
                                                            root.AddComponent<engine::CircleCollider2D>()->radius = 0.05f;
                                                          }});
  engine::Templates::Register(Const::TEXT_DAMAGE, engine::Template{Const::TEXT_DAMAGE, true, BuildTextDamage});
  TextDamage::InstallView();

  // Built detached, so the board exists and the manager's matrix is set before the object is
  // attached.
  auto managerObject = GameObject::CreateDetached("Manager");
  GameObject* boardObject = GameObject::Create("Board", managerObject.get());
  board = boardObject->AddComponent<Matrix<NewCharacter>>();
  manager = managerObject->AddComponent<NewGameManager>();
  manager->matrix = board;
  GameObject::Attach(std::move(managerObject));
  // managerObject was moved from above and is now null, so the parent is reached through the
  // manager.
  level = GameObject::Create("Level", &manager->gameObject());
  Frames(1);  // the manager starts and listens to the advert pause
}

// The type picks only the id and the type name; both types get the same body and arrow. The
// fighter is placed after Init, at the exact position given, and this method puts it in no board
// cell.
NewCharacter* FighterTest::Spawn(Team team, Vector3 position, FighterSpec spec) {
  GameObject* object = engine::Templates::Instantiate(*engine::Templates::Find(Const::CHARACTER_TEMPLATE), level);
  auto* fighter = object->GetComponent<NewCharacter>();
  Game::Config::CharacterConfig::CharacterData data;
  data.id = spec.type == Game::Config::CharacterType::Melee ? 100 : 0;
  data.type = spec.type == Game::Config::CharacterType::Melee ? "Melee" : "Range";
  data.assetPath = kBodyPath;
  data.projectilePath = kArrowPath;
  data.hp = spec.hp;
  data.atk = spec.atk;
  data.scale = 1;
  data.healthBarOffsetY = 0.7f;
  // The config value is a hundred times the radius in units: 0.25 becomes 25.
  data.attackCircleRadius = kAttackRadius * 100;
  fighter->Init(manager, board, data, team);
  // Without this entry the manager would not count the fighter as part of its team.
  manager->allCharacter[team].Add(CharacterEntry{fighter});
  fighter->SetPosition(position);
  return fighter;
}

void FighterTest::Mute(NewCharacter* fighter) {
  fighter->contactCollision->gameObject().SetActive(false);
  fighter->stayCollision->gameObject().SetActive(false);
}

std::string FighterTest::Clip(const NewCharacter* fighter) {
  const engine::SkeletonAnimation* visual = fighter->SkeletonVisual.get();
  if (!visual) return "";
  // The entry is null while nothing plays on the track, which yields "" just as a missing body
  // does.
  auto entry = visual->AnimationState().GetCurrent(1);
  return entry ? entry->GetAnimation().name : "";
}

void FighterTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine::Runtime::Current().Step(kFrame);
}

// Rounds instead of truncating because the float quotient can fall just short of a whole number:
// 0.46 / 0.02 must give 23 frames, not 22.
void FighterTest::Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

}  // namespace fighter_test
