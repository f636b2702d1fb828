// The road of the game from a first launch, played with nothing but
// touches on the screen, as a player would: the loading screen and its
// consent form, then five levels of the main scene: buy fighters with the
// buttons that show (two for an advert when the coins fall short), merge two
// equal fighters by dragging one onto the other, start the fight, close the
// result popup (every other level by the multiplied reward of an advert),
// close whatever opens by itself (the daily reward, a new fighter, the
// rating prompt), and go on to the next level. Every advert service runs on
// its stand-in; each advert is watched and closed by its close button. Then
// the process is killed, with no quit save, and the game started again from
// what it stored finds the same level, coins, gems and board.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <tuple>

#include "HudFixture.h"
#include "content/board/MainBoard.h"
#include "content/entry/EntryScene.h"
#include "content/hud/MainHud.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "platform/AdNetworkClient.h"
#include "platform/ConsentService.h"
#include "platform/FullscreenAdvert.h"
#include "platform/MediationClient.h"
#include "platform/ServiceDialog.h"
#include "platform/ServiceSettings.h"
#include "screens/entry/GameEntry.h"
#include "screens/hud/HudSupport.h"
#include "screens/popups/DailyRewardPopup.h"
#include "screens/popups/NewBGPopup.h"
#include "screens/popups/NewCharacterPopup.h"
#include "screens/popups/RatePopup.h"

namespace hud_test {
namespace {

using Game::Battle::Cell;
using Game::Scripts::GameEntry;
using Board = std::vector<std::tuple<int, int, int>>;  // x, y, id

class MainSceneRoad : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    std::ofstream(dataFolder() / "remote.json")
        << R"({"hien_qc": true, "show_open_ads": true, "show_open_ads_first_open": true, "level_show_banner": 3,)"
           R"( "show_banner_max": true, "show_mrec_MAX": true, "mediation_enable_ad": true, "ads_interval": 0,)"
           R"( "level_show_inter": 3, "enable_gem": true, "level_show_win_gem": 3, "level_show_summon": 5,)"
           R"( "enable_daily": true, "level_show_daily": 4, "rating_popup": true, "level_show_rate": 5})";
  }

  // A launch of the game as app::StartGame makes it, on the stored data.
  void Launch() {
    store_ = engine::PreferenceStore::Open(dataFolder() / "preferences.db");
    engine::Preferences::Bind(store_.get());
    engine::Random::InitState(11);
    engine::Screen::SetResolution(1080, 1920);
    auto& s = platform::ServiceSettings::Current();
    s.analytics = {};
    s.analytics.remoteValuesFile = (dataFolder() / "remote.json").string();
    s.adNetwork.consentRegion = "EEA";
    s.adNetwork.appOpenSeconds = 2;
    s.mediation.units.clear();
    s.mediation.fill = 1;
    s.mediation.interstitialSeconds = 1;
    s.mediation.rewardedSeconds = 2;
    s.mediation.rewardedCloseDelay = 0.5f;
    engine::SceneManager::Register(GameEntry::MAIN_SCENE, [] {
      Content::BuildSceneEventSystem();
      Content::BuildMainHud(Content::BuildMainBoard());
    });
    Content::RegisterEntryScene();
    engine::SceneManager::LoadScene(Content::ENTRY_SCENE);
  }

  // Plays until the loading screen has handed over; takes hold of the main scene.
  bool EnterTheGame() {
    for (int i = 0; i < 3600; ++i) {
      Play(kFrame);
      if (platform::ServiceDialog* form = platform::ConsentService::Instance().Form()) {
        Tap(*form->Button(0));  // "Consent"
      }
      GameEntry* entry = GameEntry::Instance();
      if (engine::SceneManager::ActiveSceneName() == GameEntry::MAIN_SCENE && entry && !entry->loadingContainer) break;
    }
    hud = Game::Battle::GameUIController::Instance();
    if (!hud || GameEntry::Instance()->loadingContainer) return false;
    manager = hud->manager.get();
    popup = hud->GetPopup<WinLosePopup>();
    board.camera = engine::Camera::main();
    board.manager = manager;
    Play(1);
    return manager && popup;
  }

  // Frames go by. An advert on screen is closed by a tap on its close button
  // once it can be (a rewarded one once it has paid); a popup that opened by
  // itself is closed by its button.
  void Play(float seconds) {
    for (int i = 0; i < std::max(1, static_cast<int>(seconds / kFrame)); ++i) {
      Frames(1);
      platform::FullscreenAdvert* advert = platform::MediationClient::Instance().Showing();
      if (!advert) advert = platform::AdNetworkClient::Instance().Showing();
      if (advert && advert->CloseShown() && !advert->Closing() &&
          (advert->format() != platform::AdFormat::Rewarded || advert->RewardGranted())) {
        if (lastTapped.get() != advert) ++advertsWatched;
        lastTapped = advert;
        Tap(*advert->CloseButton());
        continue;
      }
      if (hud && !advert) CloseAnnouncements();
    }
  }

  void CloseAnnouncements() {
    const auto up = [](const Game::Scripts::BasePopup* p) {
      return p && p->gameObject().activeSelf() && !p->IsHiding();
    };
    const KIT::KitButton* button = nullptr;
    if (auto* p = FindPopup<DailyRewardPopup>(); up(p)) button = p->btn_close.get();
    if (auto* p = FindPopup<NewCharacterPopup>(); up(p)) button = p->btn_Cool.get();
    if (auto* p = FindPopup<NewBGPopup>(); up(p)) button = p->btn_Claim.get();
    if (auto* p = engine::GameObject::FindObjectOfType<RatePopup>(); up(p)) button = p->btn_no.get();
    if (!button) return;
    Tap(button->gameObject());
    ++announcements;
  }
  template <class T>
  T* FindPopup() const {
    return Game::Battle::Hud::FindPopup<T>(hud->lstBasepoup);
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
      Play(0.2f);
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
    Play(byAdvert ? 0.6f : 3.5f);  // opened; the no-thanks button grows in
    Tap(byAdvert ? popup->btn_ClaimReward->gameObject() : popup->btn_Nothanks->gameObject());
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

  void CountLevels() {
    manager->OnInitLevel.Add([this] { ++levelsSetUp; });
  }

  int advertsWatched = 0;
  int announcements = 0;
  engine::Ref<platform::FullscreenAdvert> lastTapped;
  std::unique_ptr<engine::PreferenceStore> store_;
};

TEST_F(MainSceneRoad, FiveLevelsByTouchFromAFirstLaunchAndTheSameGameAfterAKill) {
  Launch();
  ASSERT_TRUE(GameEntry::Instance() && GameEntry::Instance()->loadingContainer) << "the loading screen first";
  ASSERT_TRUE(EnterTheGame());
  CountLevels();
  ASSERT_EQ(Data().level, 1);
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
  EXPECT_GT(announcements, 0) << "the daily reward at level 4, new fighters";
  EXPECT_GT(Shows("ShowRewarded"), 0);
  EXPECT_GT(Shows("ShowInterstitial"), 0) << "from level 3 on";
  EXPECT_GE(advertsWatched, Shows("ShowRewarded") + Shows("ShowInterstitial"));

  const int level = Data().level;
  const double coin = Data().coin;
  const int gem = Data().gem;
  const Board live = LiveBoard();

  // Killed: no pause, no quit save, nothing written on the way out (the
  // killed run's store is let go only once the next launch has read its
  // file). The next launch reads what is stored.
  std::unique_ptr<engine::PreferenceStore> killed = std::move(store_);
  engine::Runtime::Reset();
  engine::Preferences::Bind(nullptr);
  hud = nullptr;
  Launch();
  ASSERT_TRUE(EnterTheGame());
  EXPECT_EQ(Data().level, level);
  EXPECT_EQ(Data().coin, coin);
  EXPECT_EQ(Data().gem, gem);
  EXPECT_EQ(LiveBoard(), live);
  engine::Runtime::Reset();
  engine::Preferences::Bind(nullptr);
}

}  // namespace
}  // namespace hud_test
