// The road of the game through five levels, played from a first run with
// nothing but touches on the screen, as a player would: buy fighters with
// the buttons that show (two for an advert when the coins fall short),
// merge two equal fighters by dragging one onto the other, start the fight,
// close the result popup (every other level by the multiplied reward of an
// advert), and go on to the next level. The advert services run on their
// stand-in; every advert is watched and closed by its close button. Then the
// run is started again from the stored data alone and finds the same level,
// coins, gems and board.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "HudFixture.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "platform/FullscreenAdvert.h"
#include "platform/MediationClient.h"

namespace hud_test {
namespace {

using Game::Battle::Cell;
using Board = std::vector<std::tuple<int, int, int>>;  // x, y, id

class MainSceneRoad : public HudTest {
 protected:
  // Frames go by; an advert on screen is closed by a tap on its close
  // button once it can be (a rewarded one once it has paid).
  void Play(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Frames(1);
      platform::FullscreenAdvert* advert = platform::MediationClient::Instance().Showing();
      if (!advert || !advert->CloseShown() || advert->Closing()) continue;
      if (advert->format() == platform::AdFormat::Rewarded && !advert->RewardGranted()) continue;
      if (lastTapped.get() != advert) ++advertsWatched;
      lastTapped = advert;
      Tap(*advert->CloseButton());
    }
  }

  // Up to `count` buys, each with whichever buy button shows; a pair for an
  // advert when only the advert buttons show.
  void Buy(int count) {
    for (int i = 0; i < count; ++i) {
      KIT::KitButton* button = Shown(hud->btn_melee) ? hud->btn_melee.get()
                               : Shown(hud->btn_range) ? hud->btn_range.get()
                               : Shown(hud->btn_melee_ads) ? hud->btn_melee_ads.get()
                                                           : nullptr;
      if (!button) return;
      Tap(button->gameObject());
      Play(button == hud->btn_melee_ads.get() ? 3.5f : 0.1f);
    }
  }

  // Drags one fighter of the lowest pair onto the other; false when no two match.
  bool MergeAPair() {
    std::map<int, std::vector<Cell>> cells;
    for (NewCharacter* c : Fighters(Team::Player)) {
      if (Game::Battle::Const::IsMaximumCharacterId(c->Id)) continue;
      Cell cell;
      manager->matrix->Snapping(c->Position(), cell);
      cells[c->Id].push_back(cell);
    }
    for (const auto& [id, at] : cells) {
      if (at.size() < 2) continue;
      const size_t before = Fighters(Team::Player).size();
      Drag(at[1], at[0]);
      return Fighters(Team::Player).size() == before - 1;
    }
    return false;
  }

  // The fight to its end and the result popup closed: by the advert's
  // multiplied reward, or with no-thanks.
  void FightAndClose(bool byAdvert) {
    Tap(hud->btn_start->gameObject());
    ASSERT_TRUE(manager->IsRunning());
    for (int i = 0; i < 1200 && !popup->gameObject().activeSelf(); ++i) Play(0.1f);
    ASSERT_TRUE(popup->gameObject().activeSelf()) << "the fight did not end";
    const int setUps = levelsSetUp;
    if (byAdvert) {
      Play(0.3f);
      Tap(popup->btn_ClaimReward->gameObject());
    } else {
      Play(3.5f);  // the no-thanks button grows in
      Tap(popup->btn_Nothanks->gameObject());
    }
    for (int i = 0; i < 100 && levelsSetUp == setUps; ++i) Play(0.1f);
    ASSERT_GT(levelsSetUp, setUps) << "no next level";
    Play(1.5f);  // the coins fly in
  }

  Board LiveBoard() const {
    Board live;
    for (NewCharacter* c : Fighters(Team::Player)) {
      Cell cell;
      manager->matrix->Snapping(c->Position(), cell);
      live.emplace_back(cell.x, cell.y, c->Id);
    }
    std::sort(live.begin(), live.end());
    return live;
  }

  int advertsWatched = 0;
  engine::Ref<platform::FullscreenAdvert> lastTapped;
};

TEST_F(MainSceneRoad, FiveLevelsByTouchAndTheSameGameAfterARestart) {
  StoreOnDisk();
  GameData::Save(GameData::CreateGameData());
  StartAdverts();
  BuildScene();
  if (HasFatalFailure()) return;
  int merges = 0;
  for (int attempt = 0; attempt < 12 && Data().level <= 5; ++attempt) {
    SCOPED_TRACE("level " + std::to_string(Data().level));
    Buy(2);
    merges += MergeAPair() ? 1 : 0;
    FightAndClose(attempt % 2 == 1);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(Data().level, 6) << "five levels won";
  EXPECT_GT(merges, 0);
  EXPECT_GT(Shows("ShowRewarded"), 0);
  EXPECT_GT(Shows("ShowInterstitial"), 0) << "from level 3 on";
  EXPECT_EQ(advertsWatched, Shows("ShowRewarded") + Shows("ShowInterstitial"));

  const int level = Data().level;
  const double coin = Data().coin;
  const int gem = Data().gem;
  const Board live = LiveBoard();

  // A new run: the runtime from nothing, the preferences read back from the file.
  auto restarted = engine::PreferenceStore::Open(dataFolder() / "preferences.db");
  engine::Preferences::Bind(restarted.get());
  engine::Runtime::Reset();
  LoadConfigs();
  levelsSetUp = 0;
  BuildScene();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Data().level, level);
  EXPECT_EQ(Data().coin, coin);
  EXPECT_EQ(Data().gem, gem);
  EXPECT_EQ(LiveBoard(), live);
  engine::Runtime::Reset();
  engine::Preferences::Bind(nullptr);
}

}  // namespace
}  // namespace hud_test
