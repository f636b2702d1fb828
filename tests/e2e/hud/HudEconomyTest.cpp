// Buying fighters with coins, the gem summon, and the save after each
// purchase and gem spend.
#include <gtest/gtest.h>

#include <memory>

#include "HudFixture.h"
#include "engine/core/GameObject.h"
#include "framework/core/KitConfigManager.h"
#include "game/battle/Const.h"
#include "game/config/CharacterConfig.h"
#include "screens/popups/SummonPopup.h"

namespace hud_test {
namespace {

using Game::Battle::Const;
using Game::Config::CharacterConfig;

// Every player cell but (4, 2) holds a fighter that cannot merge with a
// bought one.
std::vector<LevelCellData> AlmostFullBoard() {
  // Five fighters of id 105 in row 0 and nine of id 5 in the rows above it make 14 of the 15
  // cells.
  std::vector<LevelCellData> cells;
  for (int y = 0; y <= 2; ++y)
    for (int x = 0; x <= 4; ++x)
      if (x != 4 || y != 2) cells.emplace_back(x, y, y == 0 ? 105 : 5);
  return cells;
}

std::vector<LevelCellData> FullBoard() {
  auto cells = AlmostFullBoard();
  cells.emplace_back(4, 2, 5);
  return cells;
}

// The price is worked out in the test from the board, so a case names its purse relative to that
// price instead of giving a number of coins.
enum class Purse { Empty, ExactlyThePrice, OneShort };

// When `placed` is false the test returns before it looks at `cell`, so such cases leave it empty.
struct BuyCase {
  const char* name;
  int level;
  bool melee;
  Purse purse;
  std::vector<LevelCellData> board;
  bool placed;
  Game::Battle::Cell cell;  // where the bought fighter lands
  const char* tooltip;
};

class Buying : public HudTest, public testing::WithParamInterface<BuyCase> {};

TEST_P(Buying, PlacesAndPaysOrRefuses) {
  const BuyCase& c = GetParam();
  // The price depends on the fighters of the bought kind already on the board: ids from 100 up are
  // melee, lower ones ranged, and each adds its multiple to the weight. With a lone 104 the melee
  // weight is ConvertMeleeMultiple(104), and the price is looked up at one less.
  int weight = 0;
  for (const auto& cell : c.board) {
    if ((cell.id >= 100) == c.melee) weight += c.melee ? Const::ConvertMeleeMultiple(cell.id) : Const::ConvertRangeMultiple(cell.id);
  }
  // Levels below 4 are free. That also covers the cases whose board has no fighter of the bought
  // kind, where the weight is 0 and the lookup would be at -1.
  const double price =
      c.level < 4 ? 0 : (c.melee ? Const::GetPriceMelee(weight - 1) : Const::GetPriceRange(weight - 1));
  const double coins = c.purse == Purse::Empty ? 0 : c.purse == Purse::ExactlyThePrice ? price : price - 1;
  StoreOnDisk();
  StartScene(c.level, coins, c.board);
  // Checked before the purchase, so a wrong price in the HUD shows up here and not as a puzzling
  // balance later.
  ASSERT_EQ(c.melee ? hud->priceOfMelee : hud->priceOfRange, price);
  const size_t before = Fighters(Team::Player).size();

  c.melee ? hud->SpawnMelee() : hud->SpawnRange();

  // A refusal must leave both the board and the coins as they were; a purchase adds one fighter,
  // takes exactly the price and shows no tooltip.
  EXPECT_EQ(Fighters(Team::Player).size(), before + (c.placed ? 1 : 0));
  EXPECT_EQ(Data().coin, c.placed ? coins - price : coins);
  EXPECT_EQ(Tooltip(), c.tooltip);
  if (!c.placed) return;
  NewCharacter* bought = PlayerAt(c.cell.x, c.cell.y);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->Id, c.melee ? 100 : 0);
  // Stored at once: a process killed now keeps the purchase.
  const GameData stored = StoredRecord();
  EXPECT_EQ(stored.coin, coins - price);
  EXPECT_EQ(stored.characters.size(), before + 1);
}

// Melee fighters take row 2 from the left, hence (0, 2), and ranged ones start at (4, 0). MapFull
// has the full price in its purse, so the lack of a cell is the one reason left for refusing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Buying,
    testing::Values(
        BuyCase{"ExactlyThePrice", 6, true, Purse::ExactlyThePrice, {{2, 0, 104}}, true, {0, 2}, ""},
        BuyCase{"OneCoinShort", 6, true, Purse::OneShort, {{2, 0, 104}}, false, {}, "Not enough coin"},
        BuyCase{"RangedExactlyThePrice", 6, false, Purse::ExactlyThePrice, {{2, 0, 3}}, true, {4, 0}, ""},
        BuyCase{"FreeOnLevel3", 3, true, Purse::Empty, {}, true, {0, 2}, ""},
        // Ranged fighters fill row 0 from the right; level 2 takes (0, 0) first.
        BuyCase{"Level2TakesTheCorner", 2, false, Purse::Empty, {{2, 0, 100}}, true, {0, 0}, ""},
        BuyCase{"Level2CornerTaken", 2, false, Purse::Empty, {{0, 0, 100}}, true, {4, 0}, ""},
        BuyCase{"Level3UsesTheOrder", 3, false, Purse::Empty, {}, true, {4, 0}, ""},
        BuyCase{"LastFreeCell", 6, true, Purse::ExactlyThePrice, AlmostFullBoard(), true, {4, 2}, ""},
        BuyCase{"MapFull", 6, true, Purse::ExactlyThePrice, FullBoard(), false, {}, "Map is full"}),
    [](const testing::TestParamInfo<BuyCase>& info) { return std::string(info.param.name); });

class Summon : public HudTest {
 protected:
  // The scene's summon popup, shown.
  SummonPopup* ShowSummonPopup() {
    SummonPopup* summon = hud->GetPopup<SummonPopup>();
    // An EXPECT, because the framework's ASSERT macros need a function that returns void.
    EXPECT_NE(summon, nullptr);
    summon->Show();
    Seconds(0.5f);  // opened
    return summon;
  }
  // Reads the configs that SetUp has loaded, so it works before StartScene and a test can size its
  // purse by the character's real gem price.
  static CharacterConfig::CharacterData Record(int id) {
    CharacterConfig::CharacterData data;
    EXPECT_TRUE(KIT::KitConfigManager::Get<CharacterConfig>()->FindCharacter(id, data));
    return data;
  }
};

TEST_F(Summon, WithNoFreeCellTakesNoGemsAndLeavesThePopupOpen) {
  StartScene(6, 0, FullBoard(), 500);
  SummonPopup* summon = ShowSummonPopup();
  hud->SummonCharacter(Record(2));
  Seconds(1);
  EXPECT_EQ(Data().gem, 500);
  EXPECT_EQ(Tooltip(), "Map is full");
  EXPECT_TRUE(summon->gameObject().activeSelf());
}

TEST_F(Summon, PaysOnceThePopupHasHiddenAndStoresTheSpend) {
  const auto data = Record(2);
  // With a price of 0 the checks on the gems below would pass whether or not anything was paid.
  ASSERT_GT(data.gem, 0);
  StoreOnDisk();
  StartScene(6, 0, {}, data.gem);
  ShowSummonPopup();
  hud->SummonCharacter(data);
  // No frame has been stepped since the request, so the popup is still closing and the purse must
  // be untouched. The second stepped next covers the hide and the payment.
  EXPECT_EQ(Data().gem, data.gem) << "the gems go when the popup has hidden";
  Seconds(1);
  EXPECT_EQ(Data().gem, 0);
  EXPECT_EQ(Fighters(Team::Player).size(), 1u);
  ASSERT_EQ(Data().LogsSummonCharacterRange().size(), 1u);
  EXPECT_EQ(Data().LogsSummonCharacterRange()[0].id, 2);
  EXPECT_EQ(StoredRecord().gem, 0);
  EXPECT_TRUE(Sent("ev_first_snorklet_2"));
  EXPECT_TRUE(Sent("ev_gem_first_snorklet_6"));
}

// A summon asked for with the popup no longer up (it never finishes a hide)
// is paid at once, never left free.
TEST_F(Summon, WithThePopupAlreadyClosedIsPaidAtOnce) {
  const auto data = Record(2);
  StartScene(6, 0, {}, data.gem);
  hud->SummonCharacter(data);
  // Checked without stepping a frame: with no hide to wait for, the payment and the fighter must
  // both come within the call itself.
  EXPECT_EQ(Data().gem, 0);
  EXPECT_EQ(Fighters(Team::Player).size(), 1u);
}

// A second card tapped while the popup closes finds the first summon's gems
// already spoken for.
TEST_F(Summon, TwoSummonsWhileThePopupClosesSpendOnlyTheGemsThereAre) {
  const auto data = Record(2);
  // One and a half prices pay for one summon but not two. At a price of 100 the purse is 150, the
  // first summon leaves 50 and the second must be refused.
  StartScene(6, 0, {}, data.gem + data.gem / 2);
  ShowSummonPopup();
  hud->SummonCharacter(data);
  // Two frames are too few for the popup to finish closing, so the second request arrives while
  // the first is still unpaid and the purse still looks full.
  Frames(2);
  hud->SummonCharacter(data);
  Seconds(1);
  EXPECT_EQ(Fighters(Team::Player).size(), 1u);
  EXPECT_EQ(Data().gem, data.gem / 2);
}

}  // namespace
}  // namespace hud_test
