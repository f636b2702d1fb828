// The health bar: the fill drops at once, the trailing fill follows over
// 0.3 s from wherever it stands, and the drag lifts the whole bar.
#include <gtest/gtest.h>

#include "FighterFixture.h"
#include "game/battle/HealthBarCharacter.h"

namespace fighter_test {
namespace {

using engine::Vector3;
using Game::Battle::HealthBarCharacter;
using Game::Battle::HealthBarOrderMode;
using Game::Battle::Team;

// The fill lives in a float property of the renderer, so the tests read that property and not the
// sprite's scale.
float Fill(const engine::Ref<engine::SpriteRenderer>& r) { return r->GetFloat("_FillAmount"); }

TEST_F(FighterTest, TrailStartsAgainFromWhereItStood) {
  HealthBarCharacter* bar = Spawn(Team::Player, Vector3(0, 0, 0))->HealthBar();
  EXPECT_FALSE(bar->sp_gray->gameObject().activeSelf());

  bar->SetProgress(0.6f);
  EXPECT_FLOAT_EQ(Fill(bar->sp_value), 0.6f);
  EXPECT_TRUE(bar->sp_gray->gameObject().activeSelf());
  // The trail runs from 1 to 0.6 in 0.3 s, so after 0.1 s a third of the 0.4 is gone and it stands
  // near 0.867.
  Run(0.1f);
  const float stood = Fill(bar->sp_gray);
  EXPECT_NEAR(stood, 1 - 0.4f / 3, 1e-4f);

  bar->SetProgress(0.3f);
  EXPECT_FLOAT_EQ(Fill(bar->sp_value), 0.3f);
  // The second hit comes while the first trail still runs; the grey fill must not jump to 0.6 or
  // back to 1.
  EXPECT_FLOAT_EQ(Fill(bar->sp_gray), stood);
  Run(0.14f);
  // The new trail gets a full 0.3 s of its own: 0.14 s of it brings the fill from about 0.867 to
  // about 0.602.
  EXPECT_NEAR(Fill(bar->sp_gray), stood + (0.3f - stood) * 0.14f / 0.3f, 1e-4f);
  EXPECT_TRUE(bar->sp_gray->gameObject().activeSelf());
  Run(0.18f);
  // By now 0.32 s have passed since the second hit, just over the trail's length, so it has landed
  // and hidden itself.
  EXPECT_FLOAT_EQ(Fill(bar->sp_gray), 0.3f);
  EXPECT_FLOAT_EQ(bar->prevPercent, 0.3f);
  EXPECT_FALSE(bar->sp_gray->gameObject().activeSelf());
}

TEST_F(FighterTest, InitColoursTheBarForItsSideAndResetsIt) {
  HealthBarCharacter* bar = Spawn(Team::Player, Vector3(0, 0, 0))->HealthBar();
  bar->SetProgress(0.5f);
  // Init comes while the trail from 1 to 0.5 is still running, so it has to undo a bar in motion.
  bar->Init(Team::Enemy, 0.9f);

  EXPECT_EQ(bar->sp_outline->sprite(), bar->spriteRed);
  EXPECT_EQ(bar->sp_value->color(), engine::Color(238 / 255.0f, 63 / 255.0f, 22 / 255.0f, 1));
  EXPECT_FLOAT_EQ(Fill(bar->sp_value), 1);
  EXPECT_FLOAT_EQ(bar->prevPercent, 1);
  EXPECT_FALSE(bar->sp_gray->gameObject().activeSelf());
  EXPECT_EQ(bar->container->transform().localPosition(), Vector3(0, 0.9f, 0));
  // This outlasts the 0.3 s trail: a tween left alive would have pulled the grey fill down to 0.5.
  Run(0.4f);
  EXPECT_FLOAT_EQ(Fill(bar->sp_gray), 1);  // the old trail was killed

  bar->Init(Team::Player, 0.7f);
  EXPECT_EQ(bar->sp_outline->sprite(), bar->spriteBlue);
  EXPECT_EQ(bar->sp_value->color(), engine::Color(6 / 255.0f, 172 / 255.0f, 1, 1));
}

TEST_F(FighterTest, DragLiftRestoresEachAuthoredLayer) {
  HealthBarCharacter* bar = Spawn(Team::Player, Vector3(0, 0, 0))->HealthBar();

  bar->SetOrderLayer(HealthBarOrderMode::DragDrop);
  for (auto& r : bar->allSpriteRenderer) EXPECT_EQ(r->sortingLayerName(), "Behind_UI");

  // Going back needs a remembered layer per renderer, as one shared name could not give both
  // "Character" and "Default".
  bar->SetOrderLayer(HealthBarOrderMode::Default);
  EXPECT_EQ(bar->allSpriteRenderer[0]->sortingLayerName(), "Character");
  EXPECT_EQ(bar->allSpriteRenderer[2]->sortingLayerName(), "Default");  // the fill is authored apart
  EXPECT_EQ(bar->allSpriteRenderer[3]->sortingLayerName(), "Character");
}

}  // namespace
}  // namespace fighter_test
