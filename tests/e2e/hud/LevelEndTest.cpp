// The end of a level: the win's events, gems and level, the loss, the coins
// and gems counting up into the counters, the secret-box offer's rules and
// the background of every tenth level.
#include <gtest/gtest.h>

#include <optional>

#include "HudFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "game/battle/Const.h"
#include "screens/popups/NewBGPopup.h"
#include "screens/views/CoinInfoView.h"
#include "screens/views/Extentions.h"
#include "screens/views/GemInfoView.h"

namespace hud_test {
namespace {

using Game::Battle::Const;
using Game::Battle::Team;

// The popup shows 1.5 s after the fight, five frames after the interstitial request.
constexpr float kUntilPopup = 1.5f + 6.0f / 60;

// Shared by the level-end tests below: they end a fight with EndFight, wait out kUntilPopup, then
// leave the popup through TakePlainReward, because the next level is set up only after the popup
// is closed.
class LevelEnd : public HudTest {
 protected:
  // The result popup chosen away with no-thanks; true once the next level is set up.
  bool TakePlainReward() {
    popup->HandleNoThanks();
    return WaitForLevel();
  }
  bool PopupShown() const { return popup->gameObject().activeSelf(); }
};

// The event name carries the won level padded to three digits, so level 9 gives win_level_009. An
// empty event means that no win_level_ event at all may be sent, as for level 101.
struct WinCase {
  const char* name;
  int level;
  std::optional<const char*> event;
};

class WinEvents : public LevelEnd, public testing::WithParamInterface<WinCase> {};

TEST_P(WinEvents, RaiseTheLevelAtOnceAndShowThePopupLater) {
  const WinCase& c = GetParam();
  StartScene(c.level, 0, {{2, 0, 100}});
  EndFight(Team::Player);
  // Checked before any frame is played: the level goes up with the win itself, not when the popup
  // opens or closes.
  EXPECT_EQ(Data().level, c.level + 1);
  if (c.event) {
    EXPECT_TRUE(Sent(*c.event));
  } else {
    // rfind with position 0 tests the prefix only. A name without it gives npos, which is not 0
    // and passes.
    for (const auto& e : Events()) EXPECT_NE(e.rfind("win_level_", 0), 0u) << e;
  }
  // The two waits add up to kUntilPopup: up to one frame short of 1.5 s the popup must still be
  // hidden, and after the rest, 0.1 s and that frame, it must be up.
  Seconds(1.5f - kFrame);
  EXPECT_FALSE(PopupShown());
  Seconds(kUntilPopup - 1.5f + kFrame);
  ASSERT_TRUE(PopupShown());
  EXPECT_TRUE(Shown(popup->bannerWin));
  EXPECT_FALSE(Shown(popup->bannerLoser));
  // The reward is reckoned from the level just won, although the record already holds the next
  // one.
  EXPECT_EQ(popup->coinEarn, Const::GetWinCoinReward(c.level));
}

INSTANTIATE_TEST_SUITE_P(Levels, WinEvents,
                         testing::Values(WinCase{"Level9", 9, "win_level_009"}, WinCase{"Level100", 100, "win_level_100"},
                                         WinCase{"Level101", 101, std::nullopt}),
                         [](const testing::TestParamInfo<WinCase>& info) { return std::string(info.param.name); });

// The scene starts with 7 gems. The win adds 3 to the record and to the disk before the popup
// opens, so the popup gets the old balance apart, as gemBefore, to show 7 and 3 rather than the 10
// already held.
TEST_F(LevelEnd, TheFirstWinWithGemsPaysThreeAtOnceAndStoresThem) {
  StoreOnDisk();
  StartScene(3, 0, {{2, 0, 100}}, 7);
  EndFight(Team::Player);
  EXPECT_EQ(Data().gem, 10);
  EXPECT_TRUE(Data().HasFirstShowGem());
  const GameData stored = StoredRecord();
  EXPECT_EQ(stored.gem, 10);
  EXPECT_EQ(stored.level, 4);
  Seconds(kUntilPopup);
  EXPECT_TRUE(popup->showGem);
  EXPECT_EQ(popup->gem, 3);
  EXPECT_EQ(popup->gemBefore, 7);
  EXPECT_TRUE(Shown(popup->gemContainer));
}

TEST_F(LevelEnd, AWinBeforeTheGemLevelPaysNoGems) {
  StartScene(2, 0, {{2, 0, 100}}, 7);
  EndFight(Team::Player);
  Seconds(kUntilPopup);
  EXPECT_EQ(Data().gem, 7);
  EXPECT_FALSE(popup->showGem);
  EXPECT_TRUE(Shown(popup->coinGemContainer));
}

// The level stays at 8 through the fight and the closing, and the coins are looked at only after
// no-thanks, both in memory and on disk: 40 plus the loss reward of level 8.
TEST_F(LevelEnd, ALossKeepsTheLevelAndPaysTheSmallerRewardWhenClosed) {
  StoreOnDisk();
  StartScene(8, 40, {{2, 0, 100}});
  EndFight(Team::Enemy);
  Seconds(kUntilPopup);
  ASSERT_TRUE(PopupShown());
  EXPECT_TRUE(Shown(popup->bannerLoser));
  EXPECT_EQ(Data().level, 8);
  ASSERT_TRUE(TakePlainReward());
  EXPECT_EQ(Data().level, 8);
  EXPECT_EQ(Data().coin, 40 + Const::GetLoseCoinReward(8));
  EXPECT_EQ(StoredRecord().coin, 40 + Const::GetLoseCoinReward(8));
}

// Of the 5000 coins each of the ten particles shows 500: the first arrival reads 1000 + 500, the
// fifth 1000 + 2500 and the tenth the full 6000. The record does not wait for them.
TEST_F(LevelEnd, CoinsCountUpInTenthsAsTheyArrive) {
  StartScene(6, 1000, {{2, 0, 100}});
  std::vector<std::string> labels;
  hud->fx_coin->onParticleArrived.Add([this, &labels] { labels.push_back(hud->coinInfoView->txt_coin->text()); });
  hud->EarnCoin(5000);
  EXPECT_EQ(Data().coin, 6000) << "credited at once";
  Seconds(2);
  ASSERT_EQ(labels.size(), 10u);
  // Each arrival shows a tenth more; the last shows the balance.
  EXPECT_EQ(labels[0], Extentions::CoinFormat(1500));
  EXPECT_EQ(labels[4], Extentions::CoinFormat(3500));
  EXPECT_EQ(labels[9], Extentions::CoinFormat(6000));
}

// The record already holds 13 gems, and the effect counts 3 of them up from 10 over six arrivals.
// The first share rounds to 0, so the label keeps its 13; the second writes 10 + 1, the third 10 +
// 2, and the last the balance.
TEST_F(LevelEnd, GemsStepOnlyWhenTheRoundedShareChanges) {
  StartScene(6, 0, {{2, 0, 100}}, 13);
  GemInfoView* counter = hud->gemInfoView.get();
  ASSERT_TRUE(counter->gameObject().activeSelf());
  hud->OnlyEarnGemVfx(10, 3);
  hud->fx_gem->Stop();  // the arrivals come from the test
  std::vector<std::string> labels;
  for (int i = 0; i < 6; ++i) {
    hud->DoCallbackGemCollection();
    labels.push_back(counter->txt_gem->text());
  }
  // Shares of 0.5 a particle, rounded halves to even: 0, 1, 2, 2, 2, then the balance.
  EXPECT_EQ(labels, (std::vector<std::string>{"13", "11", "12", "12", "12", "13"}));
}

struct BandCase {
  const char* name;
  int level;
  Team winner;
  std::optional<int> background;  // the one added and announced
};

class NewBackground : public LevelEnd, public testing::WithParamInterface<BandCase> {};

// Bands are ten levels long and start at 11, 21 and so on. Winning level 10 reaches 11 and brings
// background 2, while losing level 11 stays in a band whose background is already owned.
TEST_P(NewBackground, ComesWithTheFirstLevelOfEachBand) {
  const BandCase& c = GetParam();
  StartScene(c.level, 0, {{2, 0, 100}});
  // Gives the record the backgrounds of the bands up to this level, so that only a new one can be
  // added. Level 20 gives 19 / 10 + 1 = 2 and adds background 2; levels 9 and 10 give 1 and add
  // none.
  for (int id = 2; id <= (c.level - 1) / 10 + 1; ++id) Data().AddBG(id);
  NewBGPopup* announcement = hud->GetPopup<NewBGPopup>();
  ASSERT_NE(announcement, nullptr);
  engine::GameObject* object = &announcement->gameObject();
  const auto owned = Data().galleryBG;

  EndFight(c.winner);
  Seconds(kUntilPopup);
  ASSERT_TRUE(TakePlainReward());
  if (!c.background) {
    EXPECT_EQ(Data().galleryBG, owned);
    // An announcement would come 0.7 s late, so a look right after the closing would prove
    // nothing.
    Seconds(1);
    EXPECT_FALSE(object->activeSelf());
    return;
  }
  EXPECT_TRUE(Data().IsExistBg(*c.background));
  EXPECT_FALSE(object->activeSelf()) << "announced 0.7 s after the result popup has hidden";
  Seconds(1);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(announcement->id_BG, *c.background);
}

INSTANTIATE_TEST_SUITE_P(Bands, NewBackground,
                         testing::Values(BandCase{"WinLevel10", 10, Team::Player, 2},
                                         BandCase{"WinLevel20", 20, Team::Player, 3},
                                         BandCase{"WinLevel9", 9, Team::Player, std::nullopt},
                                         BandCase{"LoseLevel11", 11, Team::Enemy, std::nullopt}),
                         [](const testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

struct OfferCase {
  const char* name;
  std::vector<Team> results;  // the fights of this run before the level
  bool allowed;
};

class SecretBoxOffer : public LevelEnd, public testing::WithParamInterface<OfferCase> {};

// Allowed after a loss and after every fifth win in a row, never in a run's
// first level; shown when the coins fall short of both prices.
TEST_P(SecretBoxOffer, IsAllowedAfterALossOrEveryFifthWin) {
  const OfferCase& c = GetParam();
  StartScene(8, 0, {{2, 0, 104}, {1, 0, 3}});
  for (const Team winner : c.results) {
    EndFight(winner);
    Seconds(kUntilPopup);
    ASSERT_TRUE(TakePlainReward());
    Seconds(2);  // the coins have arrived
  }
  // Rewards of the fights may cover a price, which would hide the offer for another reason. With
  // no coins, only the run of results decides.
  Data().coin = 0;
  hud->UpdateLayoutButton();
  hud->CheckShowBtnGaCha();
  EXPECT_EQ(Shown(hud->btnGacha), c.allowed);
}

// Six wins tell every fifth win apart from five or more.
INSTANTIATE_TEST_SUITE_P(
    Runs, SecretBoxOffer,
    testing::Values(OfferCase{"FirstLevel", {}, false}, OfferCase{"AfterALoss", {Team::Enemy}, true},
                    OfferCase{"AfterAWin", {Team::Player}, false},
                    OfferCase{"AfterFiveWins", {Team::Player, Team::Player, Team::Player, Team::Player, Team::Player}, true},
                    OfferCase{"AfterSixWins",
                              {Team::Player, Team::Player, Team::Player, Team::Player, Team::Player, Team::Player},
                              false}),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(LevelEnd, TheOfferCountsDownFiveSecondsOnceALevel) {
  StartScene(8, 0, {{2, 0, 104}, {1, 0, 3}});
  EndFight(Team::Enemy);
  Seconds(kUntilPopup);
  ASSERT_TRUE(TakePlainReward());
  // The coins of the loss count up and stay short of both prices: offered.
  for (int i = 0; i < 180 && !Shown(hud->btnGacha); ++i) Frames(1);
  // The wait stops at the first frame that shows the offer, within 180 frames, so the fill is read
  // while still close to full.
  ASSERT_TRUE(Shown(hud->btnGacha));
  EXPECT_NEAR(hud->imgProgressGacha->fillAmount(), 1, 0.01f);
  Seconds(2.5f);
  EXPECT_NEAR(hud->imgProgressGacha->fillAmount(), 0.5f, 0.02f);
  // The second half of the five seconds, then the shrinking, and 0.1 s to spare.
  Seconds(2.5f + Game::Battle::GameUIController::GACHA_SHRINK + 0.1f);
  EXPECT_FALSE(Shown(hud->btnGacha));
  hud->CheckShowBtnGaCha();
  EXPECT_FALSE(Shown(hud->btnGacha)) << "once a level";
}

// Ten fighters fill the two lower rows and two more stand in the third, leaving three cells free.
// The loss and the empty purse meet the other conditions, so only the lack of room can hold the
// offer back.
TEST_F(LevelEnd, TheOfferNeedsFourFreeCells) {
  std::vector<LevelCellData> crowded;
  for (int x = 0; x <= 4; ++x) {
    crowded.emplace_back(x, 0, 105);
    crowded.emplace_back(x, 1, 5);
  }
  crowded.emplace_back(0, 2, 5);
  crowded.emplace_back(1, 2, 5);
  StartScene(8, 0, crowded);
  EndFight(Team::Enemy);
  Seconds(kUntilPopup);
  ASSERT_TRUE(TakePlainReward());
  Seconds(2);
  Data().coin = 0;
  hud->UpdateLayoutButton();
  hud->CheckShowBtnGaCha();
  EXPECT_FALSE(Shown(hud->btnGacha)) << "three free cells are not enough for four boxes";
}

}  // namespace
}  // namespace hud_test
