// The HUD's adverts on the game's advert services and their stand-in: the
// pair of fighters for a rewarded advert, the secret box, the multiplied
// reward of the result popup (paid once whatever the order of the taps),
// and the interstitial before the result.
#include <gtest/gtest.h>

#include <vector>

#include "HudFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "platform/MediationClient.h"
#include "platform/ServiceSettings.h"

namespace hud_test {
namespace {

using Game::Battle::Const;
using Game::Battle::Team;

// StartAdverts makes a rewarded advert last 2 s, so 2.1 s is 126 frames, six past its end. A
// longer rewardedSeconds there needs a longer value here.
constexpr float kRewarded = 2.1f;  // a rewarded advert run to its reward

// Every player cell but (4, 2) holds a fighter.
std::vector<LevelCellData> OneFreeCell() {
  // Row 0 gets five fighters of id 105, row 1 five of id 5 and row 2 four, 14 in all, so a pair
  // can place just one more.
  std::vector<LevelCellData> cells;
  for (int y = 0; y <= 2; ++y)
    for (int x = 0; x <= 4; ++x)
      if (x != 4 || y != 2) cells.emplace_back(x, y, y == 0 ? 105 : 5);
  return cells;
}

class HudAdverts : public HudTest {
 protected:
  // `first` is the queue's length noted before an action, so the result is what that action sent.
  // Events() returns a new copy on each call, so both iterators must come from the one local; the
  // clamp keeps the start inside it if the queue is shorter than `first`.
  std::vector<std::string> EventsFrom(size_t first) const {
    const auto all = Events();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
  }
};

// 14 fighters and one free cell: the first of the pair lands on (4, 2), the second finds no cell
// and raises the tooltip. The events must still be sent, because the advert was watched to its
// end.
TEST_F(HudAdverts, ThePairWithOneFreeCellPlacesOneAndStillCountsTheAdvert) {
  StartScene(6, 0, OneFreeCell());
  StartAdverts();
  ASSERT_TRUE(Shown(hud->btn_melee_ads));
  const size_t before = Events().size();
  hud->SpawnMeleeAds();
  ASSERT_TRUE(CloseAdvert(kRewarded));
  EXPECT_EQ(Fighters(Team::Player).size(), 15u);
  ASSERT_NE(PlayerAt(4, 2), nullptr);
  EXPECT_EQ(PlayerAt(4, 2)->Id, 100);
  EXPECT_EQ(Tooltip(), "Map is full");
  EXPECT_TRUE(Logged("can't spawn melee, map is full"));
  EXPECT_EQ(EventsFrom(before), (std::vector<std::string>{"ev_ads_add_melee", "ev_ads_melee_10"}));
  EXPECT_EQ(Data().coin, 0) << "an advert pays for the pair";
}

struct PairEventsCase {
  int level;
  std::vector<std::string> events;
};

// Derives from HudAdverts to share EventsFrom, which lets each case compare the exact list of
// events in order, so an extra event fails as well as a missing one.
class PairEvents : public HudAdverts, public testing::WithParamInterface<PairEventsCase> {};

TEST_P(PairEvents, NameTheLevelsBand) {
  StartScene(GetParam().level, 0, {{2, 0, 3}});
  StartAdverts();
  const size_t before = Events().size();
  hud->SpawnRangeAds();
  ASSERT_TRUE(CloseAdvert(kRewarded));
  EXPECT_EQ(Fighters(Team::Player).size(), 3u);
  EXPECT_EQ(EventsFrom(before), GetParam().events);
}

// The levels sit on the edges of the bands: 35 still sends a band event and 36 sends none. Level 7
// sends its own event on top of the one it shares with level 8.
INSTANTIATE_TEST_SUITE_P(
    Levels, PairEvents,
    testing::Values(PairEventsCase{8, {"ev_ads_add_range", "ev_ads_range_10"}},
                    PairEventsCase{7, {"ev_ads_add_range", "ev_ads_range_10", "ev_ads_range_7"}},
                    PairEventsCase{35, {"ev_ads_add_range", "ev_ads_range_35"}},
                    PairEventsCase{36, {"ev_ads_add_range"}}));

TEST_F(HudAdverts, AnAdvertClosedBeforeItsRewardPlacesNothingAndCountsNothing) {
  StartScene(6, 0, {{2, 0, 3}});
  StartAdverts();
  const size_t before = Events().size();
  hud->SpawnMeleeAds();
  // 0.8 s is past the 0.5 s after which the advert may be closed and short of the 2 s that earn
  // the reward.
  ASSERT_TRUE(CloseAdvert(0.8f));
  EXPECT_EQ(Fighters(Team::Player).size(), 1u);
  EXPECT_TRUE(EventsFrom(before).empty());
}

TEST_F(HudAdverts, TheSecretBoxReleasesFourFightersForAnAdvert) {
  StartScene(8, 0, {{2, 0, 104}, {1, 0, 3}});
  StartAdverts();
  EndFight(Team::Enemy);
  // The interstitial comes up some time after the fight's end, so the wait has to pass before
  // CloseAdvert looks for it. CloseAdvert then runs it for 1.1 s, just over its length of 1 s.
  Seconds(1.6f);
  ASSERT_TRUE(CloseAdvert(1.1f)) << "the interstitial after the fight";
  Seconds(0.2f);
  popup->HandleNoThanks();
  ASSERT_TRUE(WaitForLevel());
  // The box's button appears at some point after the level is set up, so this polls for up to 180
  // frames, 3 s, and goes on as soon as it shows.
  for (int i = 0; i < 180 && !Shown(hud->btnGacha); ++i) Frames(1);
  ASSERT_TRUE(Shown(hud->btnGacha));
  hud->GachaCharacter();
  ASSERT_TRUE(CloseAdvert(kRewarded));
  EXPECT_FALSE(Shown(hud->btnGacha));
  Seconds(3);  // the four boxes open one after another
  // Two fighters at the start and four from the boxes make six, both on the board and in the save
  // record.
  EXPECT_EQ(Fighters(Team::Player).size(), 6u);
  EXPECT_EQ(Data().characters.size(), 6u);
  EXPECT_TRUE(Sent("add_secret_box"));
}

// Each test starts with level 6 won, the interstitial closed and the result popup open. The
// listener is added before the fight ends, so `paid` holds each payment the popup reports from its
// first one. A failed ASSERT here makes the framework skip the test's body.
class ResultAdvert : public HudAdverts {
 protected:
  void SetUp() override {
    HudAdverts::SetUp();
    StartScene(6, 0, {{2, 0, 100}});
    StartAdverts();
    popup->OnEarnCoin.Add([this](double coin) { paid.push_back(coin); });
    EndFight(Team::Player);
    Seconds(1.6f);
    ASSERT_TRUE(CloseAdvert(1.1f)) << "the interstitial after the fight";
    Seconds(0.2f);
    ASSERT_TRUE(popup->gameObject().activeSelf());
  }
  std::vector<double> paid;
};

TEST_F(ResultAdvert, TheInterstitialComesBeforeThePopup) {
  EXPECT_EQ(Shows("ShowInterstitial"), 1);
}

TEST_F(ResultAdvert, TheClaimPaysTheRewardTimesTheMultiplierWhereTheArrowStopped) {
  popup->HandleClaimRewardByAds();
  // Read before any frame is stepped after the claim: this is the position the multiplier must be
  // taken from, whatever happens during the advert.
  const float arrowX = popup->arrow->anchoredPosition().x;
  ASSERT_TRUE(CloseAdvert(kRewarded));
  EXPECT_EQ(popup->arrow->anchoredPosition().x, arrowX) << "the arrow stands still under the advert";
  Seconds(0.6f);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0], Const::GetWinCoinReward(6) * popup->GetMutipleByPosX(arrowX));
  EXPECT_TRUE(Sent("ev_ads_multi_coin"));
  EXPECT_TRUE(WaitForLevel());
  // The scene started with 0 coins, so the balance equals the one payment.
  EXPECT_EQ(Data().coin, paid[0]);
}

// The choice made while the advert shows pays; the reward that follows does not.
TEST_F(ResultAdvert, NoThanksDuringTheAdvertPaysOnceAndTheRewardAfterItNothing) {
  popup->HandleClaimRewardByAds();
  // Half a second into the 2 s advert, No Thanks is handled while the advert is still up. It pays
  // the plain reward, without the multiplier, and the advert then runs on to its reward.
  Seconds(0.5f);
  popup->HandleNoThanks();
  ASSERT_TRUE(CloseAdvert(kRewarded));
  Seconds(1);
  EXPECT_EQ(paid, (std::vector<double>{Const::GetWinCoinReward(6)}));
  EXPECT_FALSE(Sent("ev_ads_multi_coin"));
}

TEST_F(ResultAdvert, TheClaimThenNoThanksPaysOnce) {
  popup->HandleClaimRewardByAds();
  ASSERT_TRUE(CloseAdvert(kRewarded));
  // The advert's reward has already settled the popup, so neither call may pay again. The count of
  // shows also proves that the second claim asked for no new advert.
  popup->HandleNoThanks();
  popup->HandleClaimRewardByAds();
  Seconds(1);
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_EQ(Shows("ShowRewarded"), 1);
}

}  // namespace
}  // namespace hud_test
