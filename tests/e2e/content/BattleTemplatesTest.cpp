// The battle's authored templates: the fighter is wired as the fighter code
// expects and takes the game's own bodies and art; the arrow and the damage
// number are there under the paths the game asks for.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RuntimeFixture.h"
#include "content/BattleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "framework/core/KitPool.h"
#include "game/battle/CharacterCollision2D.h"
#include "game/battle/CharacterDragDrop.h"
#include "game/battle/Const.h"
#include "game/battle/HealthBarCharacter.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/TextDamage.h"
#include "game/config/CharacterConfig.h"

namespace {

using Game::Battle::CharacterCollision2D;
using Game::Battle::Const;
using Game::Battle::NewCharacter;
using Game::Battle::Team;

// Each test gets its own fixture with a freshly parsed config, so nothing a test does to the
// records reaches the next one.
class BattleTemplatesTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Registration has to come before the first KitPool::Instantiate, because the tests ask for
    // the fighter by its template path. The asserts below stop SetUp on a missing or unparsable
    // config, and GoogleTest then skips the test body, so no test loops over an empty list and
    // passes.
    Content::RegisterBattleTemplates();
    auto text = engine::Resources::Load<engine::TextAsset>(Game::Config::CharacterConfig::PATH);
    ASSERT_TRUE(text);
    std::string error;
    ASSERT_TRUE(config.FromJson(text->text, error)) << error;
    config.OnMapValue();
  }
  Game::Config::CharacterConfig config;
};

TEST_F(BattleTemplatesTest, EveryShippedFighterNamesARegisteredBodyAndArrow) {
  // CheckAssetPaths reports a bad path by throwing, so a single call covers the whole config.
  EXPECT_NO_THROW(config.CheckAssetPaths());
}

TEST_F(BattleTemplatesTest, FighterTemplateCarriesEverythingTheFighterUses) {
  auto* fighter = KIT::KitPool::Instantiate<NewCharacter>(Const::CHARACTER_TEMPLATE);
  ASSERT_NE(fighter, nullptr);
  EXPECT_EQ(fighter->gameObject().name(), "Character");
  // A fatal check, since the lines below dereference these references.
  ASSERT_TRUE(fighter->contactCollision && fighter->stayCollision && fighter->dragDrop && fighter->healthBar &&
              fighter->shadow);
  // The ID tells the two collision objects apart: the stay collision carries the arrow target's
  // ID, and the contact collision must carry a different one.
  EXPECT_EQ(fighter->stayCollision->ID(), CharacterCollision2D::ARROW_TARGET_ID);
  EXPECT_NE(fighter->contactCollision->ID(), CharacterCollision2D::ARROW_TARGET_ID);
  // The link runs both ways: each collision object names the other's game object as its teamate.
  EXPECT_EQ(fighter->contactCollision->teamate.get(), &fighter->stayCollision->gameObject());
  EXPECT_EQ(fighter->stayCollision->teamate.get(), &fighter->contactCollision->gameObject());
  EXPECT_NE(fighter->stayCollision->GetComponent<engine::CircleCollider2D>(), nullptr);
  // Both must point at the same bar, not merely at two bars of the same kind.
  EXPECT_EQ(fighter->dragDrop->healthBar.get(), fighter->healthBar.get());
  EXPECT_NE(fighter->dragDrop->gameObject().GetComponent<engine::Collider2D>(), nullptr);  // the drag box

  const Game::Battle::HealthBarCharacter* bar = fighter->HealthBar();
  ASSERT_TRUE(bar->container && bar->pivot && bar->sp_value && bar->sp_gray && bar->sp_outline);
  EXPECT_TRUE(bar->spriteBlue && bar->spriteRed);
  EXPECT_EQ(bar->allSpriteRenderer.size(), 4u);
  for (const auto& r : bar->allSpriteRenderer) EXPECT_TRUE(r && r->sprite()) << "a bar part without art";
}

// Every fighter of the config gets its body, with the clips the fight plays.
TEST_F(BattleTemplatesTest, EveryConfiguredFighterGetsItsBody) {
  for (const auto& record : config.Characters()) {
    auto* fighter = KIT::KitPool::Instantiate<NewCharacter>(Const::CHARACTER_TEMPLATE);
    // The parity of the id picks the side, so the config exercises both teams without a second
    // loop: id 2 plays for Player, id 101 for Enemy.
    const Team team = record.id % 2 ? Team::Enemy : Team::Player;
    fighter->Init(nullptr, nullptr, record, team);
    ASSERT_TRUE(fighter->SkeletonVisual) << record.assetPath;
    EXPECT_EQ(fighter->SkeletonVisual->sortingLayerName(), "Character");
    using Game::Battle::SkeletonAnimationName;
    float die = 0, attack = 0;
    EXPECT_TRUE(fighter->FindDuration(SkeletonAnimationName::Die, die)) << record.assetPath;
    // A melee fighter has one attack clip whichever side it is on, while a ranged one has a clip
    // for each direction. A ranged record with id 2 is on Player's side and so needs AtkUp; with
    // an odd id it would need AtkDown.
    const SkeletonAnimationName attackClip = record.Type() == Game::Config::CharacterType::Melee
                                                 ? SkeletonAnimationName::Atk
                                             : team == Team::Player ? SkeletonAnimationName::AtkUp
                                                                    : SkeletonAnimationName::AtkDown;
    // FindDuration writes the clip's length into attack. Without the clip that length would mean
    // nothing, so the test stops here instead of comparing it.
    ASSERT_TRUE(fighter->FindDuration(attackClip, attack)) << record.assetPath;
    EXPECT_FLOAT_EQ(fighter->TimePerHit, attack) << record.assetPath;
    EXPECT_EQ(fighter->HealthBar()->sp_outline->sprite(),
              team == Team::Player ? fighter->HealthBar()->spriteBlue : fighter->HealthBar()->spriteRed);
    // The config holds the radius in hundredths of a world unit: a record of 50 gives 0.5.
    EXPECT_FLOAT_EQ(fighter->CharacterRadius(), record.attackCircleRadius / 100);
    // Removed before the next record, so the fighters don't pile up in the scene.
    engine::GameObject::Destroy(&fighter->gameObject());
  }
}

// A player's archer shoots up the board, an enemy's down it. For a fight of
// mirrored boards to be even, both arrows must leave equally far from their
// archer's middle, the point arrows fly to, or one side's land first.
TEST_F(BattleTemplatesTest, ShotsUpAndDownTheBoardLeaveEquallyFarFromTheArchersMiddle) {
  using Game::Battle::SkeletonAnimationName;
  // Plays the clip and steps the run until its hit event fires, then returns the Bullet bone's
  // place relative to the archer. The bone is read inside the event callback because the pose
  // moves on with later frames.
  auto bulletAtHit = [](NewCharacter* archer, SkeletonAnimationName clip) {
    std::optional<engine::Vector3> at;
    archer->PlayAnimation(clip, [&](const engine::SkeletonEvent& e) {
      if (e.name == Const::EVENT_HIT) at = archer->SkeletonVisual->BoneWorldPosition("Bullet");
    });
    // At most 120 steps of a sixtieth, or two seconds, so a clip without the event fails the check
    // below instead of looping forever.
    for (int i = 0; i < 120 && !at; ++i) engine::Runtime::Current().Step(1.0f / 60);
    EXPECT_TRUE(at) << "no Hit";
    // The fallback keeps a missing event from throwing here; the failure has already been
    // recorded.
    return at.value_or(engine::Vector3()) - archer->Position();
  };
  for (const auto& record : config.Characters()) {
    if (record.Type() != Game::Config::CharacterType::Range) continue;
    SCOPED_TRACE(record.assetPath);
    auto* player = KIT::KitPool::Instantiate<NewCharacter>(Const::CHARACTER_TEMPLATE);
    player->Init(nullptr, nullptr, record, Team::Player);
    const engine::Vector3 up = bulletAtHit(player, SkeletonAnimationName::AtkUp);
    auto* enemy = KIT::KitPool::Instantiate<NewCharacter>(Const::CHARACTER_TEMPLATE);
    enemy->Init(nullptr, nullptr, record, Team::Enemy);
    const engine::Vector3 down = bulletAtHit(enemy, SkeletonAnimationName::AtkDown);
    // Guards the mirror check below: if both arrows left from the very middle, both heights would
    // be 0 and the comparison would pass without proving anything.
    EXPECT_GT(up.y, 0.05f) << "the player's arrow leaves above the archer's middle";
    // Down is negated because it points the other way: 0.40 and -0.40 match, while 0.40 and -0.42
    // differ by 0.02 and fail. The sideways offset below is compared unnegated, as the shots are
    // mirrored only up and down.
    EXPECT_NEAR(up.y, -down.y, 0.01f);
    EXPECT_NEAR(up.x, down.x, 0.01f);
    engine::GameObject::Destroy(&player->gameObject());
    engine::GameObject::Destroy(&enemy->gameObject());
  }
}

TEST_F(BattleTemplatesTest, ArrowAndDamageNumberAreWhereTheGameLooks) {
  for (const auto& record : config.Characters()) {
    if (record.Type() != Game::Config::CharacterType::Range) continue;
    // The path comes from the record itself, so a config entry naming an unregistered arrow fails
    // here.
    engine::GameObject* arrow = KIT::KitPool::Instantiate(record.projectilePath);
    ASSERT_NE(arrow, nullptr) << record.projectilePath;
    EXPECT_NE(arrow->GetComponent<engine::CircleCollider2D>(), nullptr);
    ASSERT_NE(arrow->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_TRUE(arrow->GetComponent<engine::SpriteRenderer>()->sprite());
  }

  Const::ShowTextDamage(nullptr, engine::Vector3(1, 1, 0), 42);
  // The call's result isn't used, so the number is found by its type in the scene.
  auto* number = engine::GameObject::FindObjectOfType<Game::Battle::TextDamage>();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->gameObject().name(), Const::TEXT_DAMAGE);
  EXPECT_EQ(number->txt->text(), "42");
}

}  // namespace
