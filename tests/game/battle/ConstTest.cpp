/*
 * Pins down the battle rules kept in Const: which fighter ids exist, how prices and rewards grow,
 * and how gems, events, the daily gift and damage numbers behave. The plain tests compare pure
 * functions with tables of worked values, including extreme integers. The tests built on the
 * runtime fixture cover what depends on random numbers, time or state held in Const, and one of
 * them checks that this state begins afresh in each run. Damage numbers are observed through a
 * replacement view that records what would be shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/core/KitTime.h"
#include "game/battle/Const.h"
#include "game/data/GameData.h"

using engine::GameObject;
using engine::HeadlessBackend;
using engine::Vector3;
using Game::Battle::Const;

namespace {

// Two ranges of ids exist, 0 to 10 and 100 to 110, and the last id of each is its top tier. The
// cases sit on both sides of each edge, so 10 passes and 11 fails.
TEST(ConstIds, ValidityAndTopTier) {
  struct Case {
    int id;
    bool valid, top;
  } cases[] = {{-1, false, false}, {0, true, false},   {10, true, true},     {11, false, false},
               {99, false, false}, {100, true, false}, {105, true, false},   {110, true, true},
               {111, false, false}, {INT32_MIN, false, false}, {INT32_MAX, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Const::IsCharacterIdValidate(c.id), c.valid) << c.id;
    EXPECT_EQ(Const::IsMaximumCharacterId(c.id), c.top) << c.id;
  }
}

// The weight is two to the power of the tier, held between 1 and 1024. Id 103 is melee tier 3 and
// weighs 1 << 3 = 8, while the ranged function takes 103 as beyond tier 10 and gives 1024. Ids
// below a function's own range give 1.
TEST(ConstIds, WeightsDoublePerTierAndSaturate) {
  struct Case {
    int id, melee, range;
  } cases[] = {
      {-4, 1, 1},       {0, 1, 1},         {5, 1, 32},       {7, 1, 128},         {10, 1, 1024},
      {11, 1, 1024},    {100, 1, 1024},    {103, 8, 1024},   {110, 1024, 1024},   {111, 1024, 1024},
      {INT32_MIN, 1, 1}, {INT32_MAX, 1024, 1024},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Const::ConvertMeleeMultiple(c.id), c.melee) << c.id;
    EXPECT_EQ(Const::ConvertRangeMultiple(c.id), c.range) << c.id;
  }
  for (int tier = 0; tier <= 10; ++tier) {
    EXPECT_EQ(Const::ConvertRangeMultiple(tier), 1 << tier);
    EXPECT_EQ(Const::ConvertMeleeMultiple(100 + tier), 1 << tier);
  }
}

TEST(ConstEconomy, PricesFollowTheSinglePrecisionFactor) {
  struct Case {
    int argument;
    double melee, range;
  } cases[] = {
      {-5, 100, 100}, {0, 100, 100},  {1, 100, 100},  {2, 117, 100},  {3, 138, 117},
      {4, 162, 138},  {5, 190, 162},  {6, 223, 190},  {7, 263, 223},  {8, 309, 263},
      {9, 363, 309},  {10, 426, 363}, {11, 501, 426}, {12, 589, 501}, {INT32_MIN, 100, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Const::GetPriceMelee(c.argument), c.melee) << c.argument;
    EXPECT_EQ(Const::GetPriceRange(c.argument), c.range) << c.argument;
  }
  // An exact 1.175 would give 141809.
  EXPECT_EQ(Const::GetPriceMelee(46), 141808);
  // The same price one argument later, which shows that the lag of one step still holds at large
  // arguments.
  EXPECT_EQ(Const::GetPriceRange(47), 141808);
}

// A win pays 100 times 1.25 to the power of the level, and a loss pays a quarter of that without
// the fivefold bonus. The fraction is dropped last: level 10 gives 931.32, times five is 4656.6,
// so 4656, where cutting first would give 4655. The loss at level 10 is 232.8, so 232.
TEST(ConstEconomy, RewardsGrowByAQuarterAndEveryFifthLevelPaysFiveTimes) {
  struct Case {
    int level;
    double win, lose;
  } cases[] = {
      {1, 125, 31},  {2, 156, 39},   {3, 195, 48},    {4, 244, 61},     {5, 1525, 76},
      {6, 381, 95},  {10, 4656, 232}, {11, 1164, 291}, {20, 43368, 2168},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Const::GetWinCoinReward(c.level), c.win) << c.level;
    EXPECT_EQ(Const::GetLoseCoinReward(c.level), c.lose) << c.level;
  }
}

// Rolls 0 to 40 give one gem, 41 to 75 two and 76 to 99 three, which makes 41, 35 and 24 outcomes
// out of a hundred.
TEST(ConstEconomy, GemRollOverAllHundredOutcomes) {
  std::map<int, int> counts;
  for (int r = 0; r < 100; ++r) {
    const int gems = Const::GemsOfRoll(r);
    EXPECT_EQ(gems, r <= 40 ? 1 : (r <= 75 ? 2 : 3)) << r;
    ++counts[gems];
  }
  EXPECT_EQ(counts, (std::map<int, int>{{1, 41}, {2, 35}, {3, 24}}));
}

class ConstRun : public testing_support::RuntimeTest {};

TEST_F(ConstRun, TheRandomGemRollReachesEveryOutcome) {
  // The fixed seed makes the run repeatable. With 2000 draws about 820, 700 and 480 are expected,
  // far enough apart to compare their order without relying on exact counts.
  engine::Random::InitState(7);
  std::map<int, int> counts;
  for (int i = 0; i < 2000; ++i) ++counts[Const::GetRandomGemWinLevel()];
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_GT(counts[1], counts[2]);
  EXPECT_GT(counts[2], counts[3]);
}

// The two listeners record opposite signs, so the list shows both the order of the calls and who
// was called. Once the first is removed, dispatching -5 adds just the second one's 5.
TEST_F(ConstRun, EventsRaiseTheirListenersInOrderAndCountDuplicates) {
  std::vector<double> seen;
  auto first = Const::CoinChangeAddListener([&](double v) { seen.push_back(v); });
  Const::CoinChangeAddListener([&](double v) { seen.push_back(-v); });
  Const::CoinChangeDispatch(30);
  EXPECT_EQ(seen, (std::vector<double>{30, -30}));
  EXPECT_TRUE(Const::CoinChangeRemoveListener(first));
  Const::CoinChangeDispatch(-5);
  EXPECT_EQ(seen, (std::vector<double>{30, -30, 5}));

  int days = 0;
  Const::InvokeNewDay();  // no listener: nothing happens
  Const::OnNewDay().Add([&] { ++days; });
  Const::OnNewDay().Add([&] { ++days; });
  Const::InvokeNewDay();
  EXPECT_EQ(days, 2);
}

// Listeners are kept in Const rather than in a test object, and the test above leaves some
// registered. This one fails if they survive into another run. The starting position (99, 99, 99)
// is far from a hit near the origin, so such a first hit isn't taken for a close follower.
TEST_F(ConstRun, EventsAndDamageStateStartCleanInEachRun) {
  EXPECT_FALSE(Const::OnCoinChanged().HasListeners());
  EXPECT_FALSE(Const::OnNewDay().HasListeners());
  EXPECT_EQ(Const::LastTextDamagePosition(), Vector3(99, 99, 99));
  EXPECT_EQ(Const::LastTimeTextDamage(), 0.0f);
}

TEST_F(ConstRun, TheFreeDailyGemComesAnHourAfterTheLastClaim) {
  EXPECT_FALSE(Const::CanClaimDailyRewardFree());  // no save record loaded yet
  const auto now = KIT::DateTime(std::chrono::seconds(int64_t{1'700'000'000}));
  // The clock is frozen before the save record is loaded, so the one-second difference between the
  // 3600 and 3599 cases can't be blurred by real time.
  KIT::KitTime::SetClock([now] { return now; });
  KIT::Template::Scripts::GameData::Load();
  auto* data = KIT::Template::Scripts::GameData::Instance();
  struct Case {
    int64_t lastClaim;
    bool canClaim;
  } cases[] = {{0, true},           {1'700'000'000 - 3600, true}, {1'700'000'000 - 3599, false},
               {1'700'000'000, false}, {INT64_MIN / 2, true},       {INT64_MIN, true},
               {INT64_MAX, false}};  // stamps of a damaged save: the difference leaves 64 bits
  for (const auto& c : cases) {
    // Writes the stamp straight into the loaded record. A stamp exactly 3600 seconds old already
    // allows a claim. INT64_MIN counts as long ago and INT64_MAX as still to come, though neither
    // difference fits into 64 bits.
    data->lastTimeClaimedFreeDailyReward = c.lastClaim;
    EXPECT_EQ(Const::CanClaimDailyRewardFree(), c.canClaim) << c.lastClaim;
  }
  // Removes the frozen clock so that later tests don't inherit it. The checks above are EXPECTs,
  // so a failing case doesn't skip this line.
  KIT::KitTime::SetClock(nullptr);
}

class DamageNumbers : public testing_support::RuntimeTest {
 protected:
  struct Shown {
    Vector3 position;
    int value;
  };
  std::vector<Shown> shown;
  engine::GameObject* barA = nullptr;
  engine::GameObject* barB = nullptr;
  void SetUp() override {
    RuntimeTest::SetUp();
    // Takes the place of the on-screen text: a hit appears in the list when Const decides to show
    // it, and a held-back hit leaves no entry.
    Const::SetTextDamageView([this](Vector3 p, int v) { shown.push_back({p, v}); });
    barA = GameObject::Create("barA");
    barB = GameObject::Create("barB");
    HeadlessBackend::StepSeconds(1.0f);  // away from the start of the run
  }
};

// The second hit is 0.1 units away at the same moment, so its 7 is held back for barB. A second
// later barB is hit for 5 and 5 + 7 = 12 is shown.
TEST_F(DamageNumbers, TwoFightersHitCloseTogetherStackOnTheSecond) {
  Const::ShowTextDamage(barA, Vector3(0, 0, 0), 10);
  Const::ShowTextDamage(barB, Vector3(0.1f, 0, 0), 7);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].value, 10);
  // A held-back hit still moves the remembered position, so the next hit is measured from it and
  // not from the last number shown.
  EXPECT_EQ(Const::LastTextDamagePosition(), Vector3(0.1f, 0, 0));
  HeadlessBackend::StepSeconds(1.0f);
  Const::ShowTextDamage(barB, Vector3(0.1f, 0, 0), 5);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].value, 12);
  // What was held back is shown once only.
  HeadlessBackend::StepSeconds(1.0f);
  Const::ShowTextDamage(barB, Vector3(0.1f, 0, 0), 5);
  EXPECT_EQ(shown.back().value, 5);
}

// A hit is held back only when it is both near and recent. A distance of 0.25 exceeds 0.2, so the
// second hit is shown; a wait of 0.15 s exceeds 0.1 s, so the third is shown at the same spot; the
// fourth is 0.15 away with no time passed and is held.
TEST_F(DamageNumbers, TheWindowIsAFifthOfAUnitAndATenthOfASecond) {
  Const::ShowTextDamage(barA, Vector3(0, 0, 0), 1);
  Const::ShowTextDamage(barA, Vector3(0, 0.25f, 0), 2);  // too far: shown
  EXPECT_EQ(shown.size(), 2u);
  HeadlessBackend::StepSeconds(0.15f);
  Const::ShowTextDamage(barA, Vector3(0, 0.25f, 0), 3);  // too late: shown
  EXPECT_EQ(shown.size(), 3u);
  Const::ShowTextDamage(barA, Vector3(0, 0.25f, 0.15f), 4);  // near and now: held
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_FLOAT_EQ(Const::LastTimeTextDamage(), engine::Time::time());
}

TEST_F(DamageNumbers, ResetForgetsHeldBackDamage) {
  Const::ShowTextDamage(barA, Vector3(0, 0, 0), 10);
  Const::ShowTextDamage(barB, Vector3(0, 0, 0), 7);
  // Without this call the 7 held for barB would be added to its next hit, and 12 would be shown
  // instead of 5.
  Const::ResetStackDamage();
  HeadlessBackend::StepSeconds(1.0f);
  Const::ShowTextDamage(barB, Vector3(0, 0, 0), 5);
  EXPECT_EQ(shown.back().value, 5);
}

}  // namespace
