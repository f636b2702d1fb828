// The HUD's layout: which buy, advert and start buttons show by level and
// coins, the price labels, the buttons switched by remote values, and when
// spending coins lays the buttons out again.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "screens/popups/ButtonPriceComponent.h"
#include "screens/views/GemInfoView.h"

namespace hud_test {
namespace {

using Game::Battle::Const;

// A board of one melee fighter of tier 4 and one ranged fighter of tier 0:
// the ranged price (100) is the cheaper one.
const std::vector<LevelCellData> kBoard{{0, 0, 104}, {4, 1, 0}};
double MeleePrice() { return Const::GetPriceMelee(Const::ConvertMeleeMultiple(104) - 1); }
double RangePrice() { return Const::GetPriceRange(Const::ConvertRangeMultiple(0) - 1); }

enum class Coins { Zero, BetweenPrices, DearerPrice };

struct LayoutCase {
  const char* name;
  int level;
  Coins coins;
  std::vector<LevelCellData> board;
  bool melee, range, meleeAds, rangeAds, start;
  bool priced;  // price labels written, coin icons shown
};

class ButtonLayout : public HudTest, public testing::WithParamInterface<LayoutCase> {
 protected:
  static std::string PriceText(const engine::Ref<KIT::KitButton>& button) {
    return button->gameObject().GetComponent<Game::Scripts::ButtonPriceComponent>()->txt_price->text();
  }
  static bool IconShown(const engine::Ref<KIT::KitButton>& button) {
    return button->gameObject().GetComponent<Game::Scripts::ButtonPriceComponent>()->sp_icon->activeSelf();
  }
};

TEST_P(ButtonLayout, ShowsTheButtonsOfTheLevelAndTheCoins) {
  const LayoutCase& c = GetParam();
  ASSERT_LT(RangePrice(), MeleePrice());
  const double coins = c.coins == Coins::Zero ? 0 : c.coins == Coins::BetweenPrices ? RangePrice() : MeleePrice();
  StartScene(c.level, coins, c.board);
  Seconds(0.2f);  // the tutorial's look at the level

  EXPECT_EQ(Shown(hud->btn_melee), c.melee);
  EXPECT_EQ(Shown(hud->btn_range), c.range);
  EXPECT_EQ(Shown(hud->btn_melee_ads), c.meleeAds);
  EXPECT_EQ(Shown(hud->btn_range_ads), c.rangeAds);
  EXPECT_EQ(Shown(hud->btn_start), c.start);
  EXPECT_EQ(IconShown(hud->btn_melee), c.priced);
  EXPECT_EQ(IconShown(hud->btn_range), c.priced);
  if (c.priced) {
    int meleeWeight = 0, rangeWeight = 0;
    for (const auto& cell : c.board) {
      (cell.id >= 100 ? meleeWeight : rangeWeight) +=
          cell.id >= 100 ? Const::ConvertMeleeMultiple(cell.id) : Const::ConvertRangeMultiple(cell.id);
    }
    EXPECT_EQ(hud->priceOfMelee, Const::GetPriceMelee(meleeWeight - 1));
    EXPECT_EQ(hud->priceOfRange, Const::GetPriceRange(rangeWeight - 1));
    EXPECT_EQ(PriceText(hud->btn_range), "100");
  } else {
    EXPECT_EQ(hud->priceOfMelee, 0);
    EXPECT_EQ(hud->priceOfRange, 0);
    EXPECT_EQ(PriceText(hud->btn_melee), "");
    EXPECT_EQ(PriceText(hud->btn_range), "");
  }
  EXPECT_EQ(hud->txt_level->text(), "Level " + std::to_string(c.level));
}

// Below level 4 everything is free and the tutorial shows the buttons: at a
// first level 1 the start button, at a first level 3 the melee button.
INSTANTIATE_TEST_SUITE_P(
    ByLevelAndCoins, ButtonLayout,
    testing::Values(LayoutCase{"Level1Free", 1, Coins::Zero, kBoard, false, false, false, false, true, false},
                    LayoutCase{"Level3Free", 3, Coins::Zero, kBoard, true, false, false, false, false, false},
                    LayoutCase{"Level4BetweenPrices", 4, Coins::BetweenPrices, kBoard, false, true, true, false, true, true},
                    LayoutCase{"Level4BothPrices", 4, Coins::DearerPrice, kBoard, true, true, false, false, true, true},
                    LayoutCase{"Level6NoCoins", 6, Coins::Zero, kBoard, false, false, true, true, true, true},
                    LayoutCase{"Level4EmptyBoard", 4, Coins::DearerPrice, {}, true, true, false, false, false, true}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct SwitchCase {
  const char* name;
  int level;
  int enableGem, enableDaily;
  bool summon, daily, gems;
};

class RemoteSwitches : public HudTest, public testing::WithParamInterface<SwitchCase> {};

// The defaults: gems won from level 3 (the counter from level 4), the summon
// from level 5, the daily reward from level 4.
TEST_P(RemoteSwitches, ShowTheSummonTheDailyRewardAndTheGems) {
  const SwitchCase& c = GetParam();
  Remote("enable_gem", c.enableGem);
  Remote("enable_daily", c.enableDaily);
  StartScene(c.level, 0, kBoard);
  EXPECT_EQ(Shown(hud->btn_summon), c.summon);
  EXPECT_EQ(Shown(hud->btn_daily), c.daily);
  EXPECT_EQ(Shown(hud->gemInfoView), c.gems);
}

INSTANTIATE_TEST_SUITE_P(ByLevel, RemoteSwitches,
                         testing::Values(SwitchCase{"Level3", 3, 1, 1, false, false, false},
                                         SwitchCase{"Level4", 4, 1, 1, false, true, true},
                                         SwitchCase{"Level5", 5, 1, 1, true, true, true},
                                         SwitchCase{"Level5GemsOff", 5, 0, 1, false, true, false},
                                         SwitchCase{"Level5DailyOff", 5, 1, 0, true, false, true}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

class CoinChangeLayout : public HudTest, public testing::WithParamInterface<int> {};

// Spending coins lays the buttons out again only from level 5 on.
TEST_P(CoinChangeLayout, SpendingRelaysTheButtonsFromLevelFive) {
  const int level = GetParam();
  StartScene(level, MeleePrice(), kBoard);
  ASSERT_TRUE(Shown(hud->btn_melee));
  Data().ConsumeCoin(1);  // below the melee price now
  EXPECT_EQ(Shown(hud->btn_melee), level < 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, CoinChangeLayout, testing::Values(4, 5));

}  // namespace
}  // namespace hud_test
