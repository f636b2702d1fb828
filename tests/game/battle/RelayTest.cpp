// The contact relay of a fighter's circle collider: it passes on the
// contacts of relays of its own id, whatever their side, and is deaf to its
// teamate and to colliders that carry no relay.
#include <gtest/gtest.h>

#include <optional>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/CharacterCollision2D.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Game::Battle::CharacterCollision2D;
using Game::Battle::Team;

constexpr float kStep = 0.02f;  // one physics step per frame

struct RelayCase {
  const char* name;
  std::optional<int> otherId;  // the other object's relay id; none: a bare collider
  bool otherIsTeamate;
  bool heard;
};

class RelayTest : public testing_support::RuntimeTest {
 protected:
  static CharacterCollision2D* AddRelay(GameObject& object, int id) {
    object.AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    auto* relay = object.AddComponent<CharacterCollision2D>();
    relay->id = id;
    return relay;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Current().Step(kStep);
  }
};

class RelayContactTest : public RelayTest, public ::testing::WithParamInterface<RelayCase> {};

// Three steps in contact, then one apart: a relay that hears the other
// raises the enter in the first step, a stay in each later one and the exit.
TEST_P(RelayContactTest, PassesOnContactsOfItsOwnKindOnly) {
  const RelayCase& c = GetParam();
  GameObject* mine = GameObject::Create("Mine");
  CharacterCollision2D* relay = AddRelay(*mine, 2);
  relay->UpdateDataTeam(Team::Player);
  GameObject* other = GameObject::Create("Other");
  other->transform().SetPosition(Vector3(3, 0, 0));
  if (c.otherId) {
    AddRelay(*other, *c.otherId)->UpdateDataTeam(Team::Enemy);
  } else {
    other->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
  }
  if (c.otherIsTeamate) relay->teamate = other;

  int enters = 0, stays = 0, exits = 0;
  const engine::Collider2D* reported = nullptr;
  relay->OnContactEnter.Add([&](engine::Collider2D& collider) {
    ++enters;
    reported = &collider;
  });
  relay->OnContactStay.Add([&](engine::Collider2D&) { ++stays; });
  relay->OnContactExit.Add([&](engine::Collider2D&) { ++exits; });
  Frames(1);

  other->transform().SetPosition(Vector3(0.4f, 0, 0));
  Frames(3);
  other->transform().SetPosition(Vector3(3, 0, 0));
  Frames(1);

  const int expected = c.heard ? 1 : 0;
  EXPECT_EQ(enters, expected);
  EXPECT_EQ(stays, 2 * expected);
  EXPECT_EQ(exits, expected);
  if (c.heard) {
    EXPECT_EQ(reported, other->GetComponent<engine::CircleCollider2D>()) << "the event carries the other collider";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RelayContactTest,
                         ::testing::Values(RelayCase{"SameIdOtherSide", 2, false, true},
                                           RelayCase{"OtherId", 1, false, false},
                                           RelayCase{"Teamate", 2, true, false},
                                           RelayCase{"NoRelay", std::nullopt, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RelayTest, TheCircleTakesTheRadiusAndTheHeightGiven) {
  GameObject* object = GameObject::Create("Circle");
  auto* circle = object->AddComponent<engine::CircleCollider2D>();
  circle->offset = Vector2(0.1f, 0.5f);
  auto* relay = object->AddComponent<CharacterCollision2D>();

  relay->UpdateDataCollider(0.3f, 0.4f);

  EXPECT_FLOAT_EQ(relay->Radius(), 0.4f);
  EXPECT_FLOAT_EQ(circle->radius, 0.4f);
  EXPECT_EQ(circle->offset, Vector2(0.1f, 0.3f)) << "x stays, y is the given offset";
}

}  // namespace
