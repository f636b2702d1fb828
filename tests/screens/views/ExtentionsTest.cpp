/*
 * Pins down the exact results of the Extentions helpers: number and time formatting, level bands,
 * shuffling, label writing and tween ending. The formatters are checked with tables of input and
 * expected text, chosen around the points where rounding or the suffix changes. The shuffle tests
 * compare the shared random generator's state, so both the result and the number of draws are
 * fixed. The tween test runs on the headless backend and checks the state left behind by each way
 * of ending a tween.
 */
#include "screens/views/Extentions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Glide.h"
#include "engine/ui/Text.h"

namespace {

using Views = testing_support::RuntimeTest;

// Below 1e15 the value is divided by its power of a thousand and rounded: 2499 gives 2.499 and
// "2K", 2500 gives "3K". From 1e15 on the text is an exponent form whose further digits are cut,
// not rounded, so 9.99e20 starts with 9.
TEST(CoinFormat, FollowsThePowerOfAThousandOfTheValue) {
  const std::vector<std::pair<double, std::string>> table = {
      {0, "0"},
      {0.5, "1"},  // halves away from zero
      {999.4, "999"},
      {999.5, "1000"},
      {1000, "1K"},
      {1234, "1K"},
      {1500, "2K"},
      {2499, "2K"},
      {2500, "3K"},
      {9999, "10K"},
      {999499, "999K"},
      {999500, "1000K"},  // the suffix follows the value, not the rounded quotient
      {1000000, "1M"},
      {2500000000, "3B"},
      {1e12, "1T"},
      {999e12, "999T"},
      {1e15, "1.e+15"},
      {2.5e16, "2.e+16"},
      {9.99e20, "9.e+20"},
  };
  for (const auto& [value, text] : table) {
    EXPECT_EQ(Extentions::CoinFormat(value), text) << "value " << value;
  }
}

TEST_F(Views, CoinFormatOfNoNumberIsLoggedAndShowsZero) {
  EXPECT_EQ(Extentions::CoinFormat(std::nan("")), "0");
  EXPECT_EQ(Extentions::CoinFormat(INFINITY), "0");
  EXPECT_TRUE(Logged("CoinFormat"));
}

TEST(Extentions, GemFormatIsPlainDecimal) {
  EXPECT_EQ(Extentions::GemFormat(0), "0");
  EXPECT_EQ(Extentions::GemFormat(123456), "123456");
}

// Hours grow past 24 and past two digits: 90000 s is 25 × 3600, hence "25:00:00".
TEST(Extentions, HoursBySecondsDoNotWrapAtADay) {
  const std::vector<std::pair<int, std::string>> table = {
      {0, "00:00:00"}, {59, "00:00:59"}, {61, "00:01:01"}, {3661, "01:01:01"}, {90000, "25:00:00"},
      {360000, "100:00:00"},
  };
  for (const auto& [secs, text] : table) EXPECT_EQ(Extentions::GetHoursBySeconds(secs), text) << secs;
}

// The second number is exclusive, since 11 already belongs to the next band. Level 95 falls in the
// tenth band, 91 up to but not including 101.
TEST(Extentions, RangeByLevelIsTheBandOfTenThatHoldsIt) {
  const std::vector<std::pair<int, std::pair<int, int>>> table = {
      {1, {1, 11}}, {10, {1, 11}}, {11, {11, 21}}, {20, {11, 21}}, {95, {91, 101}},
  };
  for (const auto& [level, range] : table) EXPECT_EQ(Extentions::ExtentionsGetRangeByLevel(level), range) << level;
}

TEST_F(Views, ShuffleOfFewerThanTwoItemsDrawsNothing) {
  // A copy of the whole generator; comparing it afterwards detects even a single draw.
  const std::mt19937 before = Extentions::rng();
  std::vector<int> one{7};
  std::vector<int> none;
  Extentions::Shuffle(one);
  Extentions::Shuffle(none);
  EXPECT_EQ(one, (std::vector<int>{7}));
  EXPECT_TRUE(Extentions::rng() == before);
}

TEST_F(Views, ShuffleSwapsFromTheEndWithOneDrawPerStep) {
  std::mt19937 copy = Extentions::rng();
  std::vector<int> expected{1, 2, 3, 4, 5, 6};
  // Repeats the expected algorithm on the copied generator. For six items n runs from 6 down to 2,
  // which makes five draws, and an item may be swapped with itself. Another order or an extra draw
  // in Shuffle would break one of the two comparisons.
  for (std::size_t n = expected.size(); n >= 2; --n) {
    std::uniform_int_distribution<std::size_t> pick(0, n - 1);
    std::swap(expected[pick(copy)], expected[n - 1]);
  }
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  Extentions::Shuffle(list);
  EXPECT_EQ(list, expected);
  EXPECT_TRUE(Extentions::rng() == copy);
}

TEST_F(Views, CheckSetStringWritesOnlyRealContentIntoALabel) {
  auto* label = engine::GameObject::Create("label")->AddComponent<engine::Text>();
  label->SetText("old");
  EXPECT_FALSE(Extentions::CheckSetString(label, ""));
  EXPECT_EQ(label->text(), "old");
  // A null label is refused with false instead of being dereferenced.
  EXPECT_FALSE(Extentions::CheckSetString(nullptr, "new"));
  EXPECT_TRUE(Extentions::CheckSetString(label, "new"));
  EXPECT_EQ(label->text(), "new");
}

TEST_F(Views, CheckKillTweenCompletesTheTweenOnlyWhenAsked) {
  namespace glide = engine::glide;
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    engine::GameObject* g = engine::GameObject::Create("panel");
    int completed = 0;
    const glide::Handle h = glide::Scale(g->transform(), 2, 1).OnComplete([&] { ++completed; }).Play();
    engine::HeadlessBackend::Step(0.25f);
    // The scale reached so far; ending without completion must leave it there, while completion
    // jumps to the target of 2 and runs the callback.
    const float mid = g->transform().localScale().x;
    Extentions::CheckKillTween(h, complete);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completed, complete ? 1 : 0);
    EXPECT_EQ(g->transform().localScale().x, complete ? 2 : mid);
    Extentions::CheckKillTween(h, true);  // ended: nothing more
    EXPECT_EQ(completed, complete ? 1 : 0);
  }
  Extentions::CheckKillTween(glide::Handle(), true);  // no tween given
}

}  // namespace
