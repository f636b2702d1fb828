// The damage number's second of life.
#include <gtest/gtest.h>

#include "FighterFixture.h"
#include "engine/core/Template.h"
#include "framework/core/KitPool.h"
#include "game/battle/Const.h"
#include "game/battle/TextDamage.h"

namespace fighter_test {
namespace {

using engine::Vector3;
using Game::Battle::Const;
using Game::Battle::TextDamage;

TEST_F(FighterTest, NumberGrowsRisesShrinksAndGoesBackToItsPool) {
  KIT::KitPool::RegisterPool(engine::Templates::Find(Const::TEXT_DAMAGE), 0);
  // Comes from the pool registered above, which is where the number must return at the end.
  auto* number = KIT::KitPool::Instantiate<TextDamage>(Const::TEXT_DAMAGE);
  ASSERT_NE(number, nullptr);
  engine::Transform& t = number->transform();

  number->Init(57, Vector3(1, 2, 0));
  EXPECT_EQ(number->txt->text(), "57");
  EXPECT_EQ(t.localScale(), Vector3(0, 0, 0));

  // Halfway through its second the number has full size and has risen 0.4, from y 2 to 2.4, with x
  // unchanged.
  Run(0.5f);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  EXPECT_FLOAT_EQ(t.position().y, 2.4f);
  EXPECT_FLOAT_EQ(t.position().x, 1);
  Run(0.2f);  // 0.7 s
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  Run(0.1f);  // 0.8 s
  // Shrinking is under way, so the bounds are loose: the size just has to be clearly between full
  // and gone.
  EXPECT_GT(t.localScale().x, 0.3f);
  EXPECT_LT(t.localScale().x, 0.7f);
  Run(0.12f);  // 0.92 s
  EXPECT_NEAR(t.localScale().x, 0, 1e-6f);
  // Already shrunk to nothing, yet still active: it goes back when the full second is over.
  EXPECT_TRUE(number->gameObject().activeSelf());
  Run(0.1f);  // 1.02 s
  EXPECT_FALSE(number->gameObject().activeSelf());
  EXPECT_EQ(number->gameObject().parent(), &KIT::KitPool::Instance()->gameObject());
}

TEST_F(FighterTest, NumberStartsSomewhereInItsArea) {
  auto* number = KIT::KitPool::Instantiate<TextDamage>(Const::TEXT_DAMAGE);
  number->width = 0.4f;
  number->height = 0.2f;
  number->Init(8, Vector3(0, 0, 0));
  const Vector3 p = number->transform().position();
  // The area is centred on the given position, so a width of 0.4 allows 0.2 to either side and a
  // height of 0.2 allows 0.1.
  EXPECT_LE(std::abs(p.x), 0.2f);
  EXPECT_LE(std::abs(p.y), 0.1f);
}

}  // namespace
}  // namespace fighter_test
