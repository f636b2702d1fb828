// The road of the game from a first launch, played with nothing but
// touches on the screen, as a player would: the loading screen and its
// consent form; the tutorial of levels 1 to 4, pressing where its hand
// points and dragging from where it presses to where it lets go; then the
// levels after it: buy fighters with the buttons that show (two for an
// advert when the coins fall short), merge two equal fighters, start the
// fight, close the result popup (every other level by the multiplied reward
// of an advert). On the way every popup of the main scene is used once:
// the daily reward's free gem, the settings' sound switch, the gallery's
// two tabs, a gem summon, the chest that flies in after a loss from level 5
// (its coins for an advert) and the rating prompt after the win of level 5
// (a star on the store's panel); the save record on disk is checked after
// each. Every advert service runs on its stand-in; each advert is watched
// and closed by its close button. Then the process is killed, with no quit
// save, and the game started again from what it stored finds the same
// level, coins, gems and board.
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
#include "engine/ui/RectTransform.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "platform/AdNetworkClient.h"
#include "platform/ConsentService.h"
#include "platform/EventSink.h"
#include "platform/FullscreenAdvert.h"
#include "platform/MediationClient.h"
#include "platform/ServiceDialog.h"
#include "platform/ServiceSettings.h"
#include "platform/StoreClient.h"
#include "screens/entry/GameEntry.h"
#include "screens/hud/HudSupport.h"
#include "screens/popups/DailyRewardPopup.h"
#include "screens/popups/NewBGPopup.h"
#include "screens/popups/NewCharacterPopup.h"
#include "screens/popups/ChestPopup.h"
#include "screens/popups/MyCardsPopup.h"
#include "screens/popups/RatePopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/popups/SummonPopup.h"
#include "screens/popups/TutorialPopup.h"
#include "screens/views/ChestManager.h"
#include "screens/views/SummonItemView.h"
#include "screens/views/RatingManager.h"

namespace hud_test {
namespace {

using Game::Battle::Cell;
using Game::Battle::GameUIController;
using Game::Scripts::GameEntry;
using Board = std::vector<std::tuple<int, int, int>>;  // x, y, id

class MainSceneRoad : public HudTest {
 protected:
  // Level 5 as the remote level data lays it out: a tier-3 pair, more than
  // the fighters of the tutorial can beat, so the chest comes after it.
  void SetUp() override {
    HudTest::SetUp();
    std::ofstream(dataFolder() / "remote.json")
        << R"({"hien_qc": true, "show_open_ads": true, "show_open_ads_first_open": true, "level_show_banner": 3,)"
           R"( "show_banner_max": true, "show_mrec_MAX": true, "mediation_enable_ad": true, "ads_interval": 0,)"
           R"( "level_show_inter": 3, "enable_gem": true, "level_show_win_gem": 3, "level_show_summon": 5,)"
           R"( "enable_daily": true, "level_show_daily": 4, "rating_popup": true, "level_show_rate": 5,)"
           R"( "level_data": "5, -1,-1,2,-1,-1, -1,102,-1,102,-1, -1,-1,-1,-1,-1"})";
  }

  // The last launch's store is let go while its folder is still there.
  void TearDown() override {
    engine::Preferences::Bind(nullptr);
    store_.reset();
    HudTest::TearDown();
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
    hud = GameUIController::Instance();
    if (!hud || GameEntry::Instance()->loadingContainer) return false;
    manager = hud->manager.get();
    popup = hud->GetPopup<WinLosePopup>();
    board.camera = engine::Camera::main();
    board.manager = manager;
    Play(1);
    return manager && popup;
  }

  // Frames go by. An advert on screen is closed by a tap on its close button
  // once it can be (a rewarded one once it has paid); a new fighter, a new
  // background and, once its free gem has been taken, the daily reward are
  // closed by their button when they open by themselves.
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
  bool AdvertShowing() const {
    return platform::MediationClient::Instance().Showing() || platform::AdNetworkClient::Instance().Showing();
  }

  static bool Up(const Game::Scripts::BasePopup* p) { return p && p->gameObject().activeSelf() && !p->IsHiding(); }
  void CloseAnnouncements() {
    const KIT::KitButton* button = nullptr;
    if (auto* p = FindPopup<DailyRewardPopup>(); dailyClaimed && Up(p)) button = p->btn_close.get();
    if (auto* p = FindPopup<NewCharacterPopup>(); Up(p)) button = p->btn_Cool.get();
    if (auto* p = FindPopup<NewBGPopup>(); Up(p)) button = p->btn_Claim.get();
    if (!button) return;
    Tap(button->gameObject());
    ++announcements;
  }
  template <class T>
  T* FindPopup() const {
    return Game::Battle::Hud::FindPopup<T>(hud->lstBasepoup);
  }
  // Plays until `done`, at most `seconds`; whether it came.
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Play(kFrame);
    return done();
  }
  // A tap on the button, and a moment for what it opens.
  void Press(const engine::Ref<KIT::KitButton>& button, float then = 0.5f) {
    ASSERT_TRUE(Shown(button)) << button->gameObject().name();
    Tap(button->gameObject());
    Play(then);
  }

  // ---- the tutorial's hand ----
  // Plays until the hand is up.
  ::testing::AssertionResult HandUp() {
    if (PlayUntil([this] { return HandShown(); }, 2)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no tutorial hand at level " << Data().level;
  }
  // Where it points, the button it points at must be.
  void PressWhereTheHandPoints(const engine::Ref<KIT::KitButton>& button, engine::Vector3 offset) {
    ASSERT_TRUE(HandUp());
    EXPECT_LT(engine::Vector3::Distance(HandPoint(), button->transform().position() + offset), 1e-3f)
        << button->gameObject().name();
    TapAt(HandPoint());
    Play(0.3f);
  }
  // From where the hand presses to where it lets go.
  void DragWhereTheHandDrags() {
    ASSERT_TRUE(HandUp());
    engine::Vector3 from, to;
    ASSERT_TRUE(FollowDragHand(from, to)) << "the hand does not drag";
    DragPoints(from, to);
    Play(0.3f);
  }

  // ---- the levels after the tutorial ----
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

  // The fight, started by a tap where the start hand points or on the start
  // button, to its end, and the result popup closed: by the advert's
  // multiplied reward, or with no-thanks. A rating prompt over it is
  // answered first.
  void FightAndClose(bool byAdvert) {
    const engine::Vector3 startHand =
        hud->btn_start->transform().position() + GameUIController::OFFSET_TUTORIAL_BUTTON_START;
    if (HandShown() && engine::Vector3::Distance(HandPoint(), startHand) < 1e-3f) {
      TapAt(HandPoint());
    } else {
      Tap(hud->btn_start->gameObject());
    }
    ASSERT_TRUE(manager->IsRunning() || popup->gameObject().activeSelf()) << "no fight";
    ASSERT_TRUE(PlayUntil([this] { return popup->gameObject().activeSelf(); }, 120)) << "the fight did not end";
    const int setUps = levelsSetUp;
    Play(byAdvert ? 0.6f : 3.5f);  // opened; the no-thanks button grows in
    if (RatePopup* rate = engine::GameObject::FindObjectOfType<RatePopup>(); Up(rate)) RateTheGame(*rate);
    Tap(byAdvert ? popup->btn_ClaimReward->gameObject() : popup->btn_Nothanks->gameObject());
    ASSERT_TRUE(PlayUntil([this, setUps] { return levelsSetUp > setUps; }, 10)) << "no next level";
    Play(1.5f);  // the coins fly in
    ExpectStored("the level's end");
  }
  // Plays levels, with or without buying, until one is lost or won.
  void PlayUntilALevelIs(bool lost, bool buying) {
    const int level = Data().level;
    for (int attempt = 0; attempt < 6; ++attempt) {
      if (buying) {
        Buy(2);
        MergeAPair();
      }
      const int before = Data().level;
      FightAndClose(attempt % 2 == 1);
      if (HasFatalFailure()) return;
      if ((Data().level == before) == lost) return;
    }
    FAIL() << "no level " << (lost ? "lost" : "won") << " from level " << level;
  }

  // ---- the popups ----
  void ClaimTheFreeDailyGem() {
    auto* daily = FindPopup<DailyRewardPopup>();
    ASSERT_TRUE(PlayUntil([&] { return Up(daily); }, 2)) << "the daily reward opens by itself at level 4";
    const int gems = Data().gem;
    Press(daily->btn_claim_free, 1.5f);
    EXPECT_EQ(Data().gem, gems + Game::Battle::Const::DAILY_FREE_GEM);
    EXPECT_GT(StoredRecord().lastTimeClaimedFreeDailyReward, 0);
    ExpectStored("the free daily gem");
    dailyClaimed = true;
    Press(daily->btn_close);
  }
  void SwitchTheSoundOff() {
    const GameData before = StoredRecord();
    Press(hud->btn_setting);
    auto* settings = FindPopup<SettingPopup>();
    ASSERT_TRUE(Up(settings));
    Press(settings->btn_SoundOn);
    EXPECT_TRUE(Shown(settings->btn_SoundOff));
    EXPECT_EQ(engine::PreferenceStore::Open(dataFolder() / "preferences.db")->GetInt("play_sound", 1), 0)
        << "stored at once";
    Press(settings->btn_Close, 2.5f);  // and the interstitial after it
    EXPECT_FALSE(Up(settings));
    ExpectUnchanged(before, "the settings");
  }
  void LookThroughTheGallery() {
    const GameData before = StoredRecord();
    Press(hud->btn_MyCards);
    auto* gallery = FindPopup<MyCardsPopup>();
    ASSERT_TRUE(Up(gallery));
    Press(gallery->btn_Melee);
    EXPECT_TRUE(gallery->obj_MeleeActive->activeSelf());
    EXPECT_EQ(gallery->typeShow, Game::Config::CharacterType::Melee);
    Press(gallery->btn_Ranger);
    EXPECT_TRUE(gallery->obj_RangerActive->activeSelf());
    EXPECT_EQ(gallery->typeShow, Game::Config::CharacterType::Range);
    Press(gallery->btn_Close, 2.5f);
    EXPECT_FALSE(Up(gallery));
    ExpectUnchanged(before, "the gallery");
  }
  void SummonWithGems() {
    Press(hud->btn_summon);
    auto* summon = FindPopup<SummonPopup>();
    ASSERT_TRUE(Up(summon));
    SummonItemView* card = nullptr;
    for (SummonItemView* c : engine::GameObject::FindObjectsOfType<SummonItemView>()) {
      if (c->gameObject().activeInHierarchy() && Shown(c->btn_buy) && c->Data.gem <= Data().gem &&
          (!card || c->Data.gem < card->Data.gem)) {
        card = c;
      }
    }
    ASSERT_NE(card, nullptr) << "no fighter to summon with " << Data().gem << " gems";
    const int gems = Data().gem;
    const int id = card->Data.id;
    const size_t fighters = Fighters(Team::Player).size();
    Press(card->btn_buy, 1);
    EXPECT_FALSE(Up(summon));
    EXPECT_EQ(Data().gem, gems - card->Data.gem);
    EXPECT_EQ(Fighters(Team::Player).size(), fighters + 1);
    const GameData stored = StoredRecord();
    const auto& logs = id >= 100 ? stored.logsSummonMelee : stored.logsSummonRange;
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [id](const auto& log) { return log.id == id && log.count == 1; }));
    ExpectStored("the summon");
  }
  void TakeTheChest() {
    ChestManager* chest = ChestManager::Instance();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(PlayUntil([chest] { return chest->obj_ChestFly->gameObject().activeSelf(); }, 3))
        << "the chest flies in after a loss";
    Play(1);  // into the screen
    const double coins = Data().coin;
    Tap(chest->obj_ChestFly->gameObject());
    Play(0.5f);
    auto* offer = FindPopup<ChestPopup>();
    ASSERT_TRUE(Up(offer));
    const double amount = offer->coinAmount;
    EXPECT_GT(amount, 0);
    Press(offer->btn_Collect, 4);  // the advert, watched to its reward
    ASSERT_TRUE(PlayUntil([&] { return !AdvertShowing() && !Up(offer); }, 5));
    Play(1);
    EXPECT_EQ(Data().coin, coins + amount);
    ExpectStored("the chest");
  }
  void RateTheGame(RatePopup& rate) {
    Tap(rate.btn_yes->gameObject());
    platform::StoreClient& store = platform::StoreClient::Instance();
    ASSERT_TRUE(PlayUntil([&store] { return store.ReviewPanel() != nullptr; }, 2)) << "the store's review panel";
    Tap(*store.ReviewPanel()->Button(0));  // five stars
    Play(0.5f);
    EXPECT_EQ(store.ReviewPanel(), nullptr);
    EXPECT_EQ(engine::PreferenceStore::Open(dataFolder() / "preferences.db")->GetInt(RatingManager::IS_RATING, 0), 1);
    rated = true;
  }

  // What the player earned, as a new process would read it.
  void ExpectStored(const char* after) const {
    SCOPED_TRACE(std::string("stored after ") + after);
    ExpectUnchanged(Data(), after);
  }
  void ExpectUnchanged(const GameData& want, const char* after) const {
    const GameData got = StoredRecord();
    EXPECT_EQ(got.level, want.level) << after;
    EXPECT_EQ(got.coin, want.coin) << after;
    EXPECT_EQ(got.gem, want.gem) << after;
    EXPECT_EQ(Cells(got), Cells(want)) << after;
    EXPECT_EQ(got.galleryCharacter, want.galleryCharacter) << after;
    EXPECT_EQ(got.galleryBG, want.galleryBG) << after;
    EXPECT_EQ(got.dailyRewardAdsClaimedIndex, want.dailyRewardAdsClaimedIndex) << after;
    EXPECT_EQ(got.lastTimeClaimedFreeDailyReward, want.lastTimeClaimedFreeDailyReward) << after;
  }
  // The tutorial's steps as the analytics heard them: sent, or still
  // waiting for the client to start.
  std::vector<std::string> TutorialSteps() const {
    std::vector<std::string> names;
    for (const platform::SentEvent& e : platform::EventSink::ReadAll()) {
      if (e.service == "analytics") names.push_back(e.name);
    }
    for (const std::string& e : Events()) names.push_back(e);
    std::vector<std::string> steps;
    for (const std::string& name : names) {
      if (name.rfind("v4_tut_done_step_", 0) == 0) steps.push_back(name.substr(17));
    }
    return steps;
  }
  static Board Cells(const GameData& record) {
    Board cells;
    for (const auto& c : record.characters) cells.emplace_back(c.x, c.y, c.id);
    std::sort(cells.begin(), cells.end());
    return cells;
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
  bool dailyClaimed = false;
  bool rated = false;
  engine::Ref<platform::FullscreenAdvert> lastTapped;
  std::unique_ptr<engine::PreferenceStore> store_;
};

TEST_F(MainSceneRoad, FromAFirstLaunchThroughTheTutorialAndEveryPopupAndTheSameGameAfterAKill) {
  Launch();
  ASSERT_TRUE(GameEntry::Instance() && GameEntry::Instance()->loadingContainer) << "the loading screen first";
  ASSERT_TRUE(EnterTheGame());
  CountLevels();
  ASSERT_EQ(Data().level, 1);
  const auto buy = GameUIController::OFFSET_TUTORIAL_BUTTON_BUY;
  {
    SCOPED_TRACE("level 1: the fight");
    ASSERT_TRUE(HandUp());
    EXPECT_LT(engine::Vector3::Distance(HandPoint(), hud->btn_start->transform().position() +
                                                         GameUIController::OFFSET_TUTORIAL_BUTTON_START),
              1e-3f);
    EXPECT_FALSE(Shown(hud->btn_melee) || Shown(hud->btn_range)) << "only the start button";
    FightAndClose(false);  // where the hand points
    if (HasFatalFailure()) return;
    while (Data().level == 1 && !HasFatalFailure()) {
      EXPECT_FALSE(HandShown()) << "lost: played again, without the hand";
      FightAndClose(false);
    }
  }
  {
    SCOPED_TRACE("level 2: a ranged fighter, and a drag");
    ASSERT_EQ(Data().level, 2);
    PressWhereTheHandPoints(hud->btn_range, buy);
    ExpectStored("the ranged buy");
    DragWhereTheHandDrags();
    ExpectStored("the drag");
    EXPECT_NE(PlayerAt(2, 2), nullptr);
    FightAndClose(true);
    if (HasFatalFailure()) return;
  }
  {
    SCOPED_TRACE("level 3: a melee fighter, and a merge");
    ASSERT_EQ(Data().level, 3);
    PressWhereTheHandPoints(hud->btn_melee, buy);
    ExpectStored("the melee buy");
    DragWhereTheHandDrags();
    ExpectStored("the merge");
    Play(2.5f);  // the merge's effect, then the new fighter, closed
    EXPECT_TRUE(StoredRecord().galleryCharacter.back() == 101) << "the merged tier unlocked";
    FightAndClose(false);
    if (HasFatalFailure()) return;
  }
  {
    SCOPED_TRACE("level 4: the daily reward, both buy buttons, the settings and the gallery");
    ASSERT_EQ(Data().level, 4);
    ClaimTheFreeDailyGem();
    if (HasFatalFailure()) return;
    PressWhereTheHandPoints(hud->btn_melee, {});
    ExpectStored("the melee buy");
    if (HandShown()) {
      PressWhereTheHandPoints(hud->btn_range, {});
      ExpectStored("the ranged buy");
    }
    SwitchTheSoundOff();
    LookThroughTheGallery();
    if (HasFatalFailure()) return;
    PlayUntilALevelIs(false, true);
    if (HasFatalFailure()) return;
  }
  {
    SCOPED_TRACE("level 5: a loss, a summon, the chest, a win and the rating");
    ASSERT_EQ(Data().level, 5);
    PlayUntilALevelIs(true, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Data().level, 5) << "lost at level 5";
    SummonWithGems();
    if (HasFatalFailure()) return;
    TakeTheChest();
    if (HasFatalFailure()) return;
    PlayUntilALevelIs(false, true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(rated) << "the rating prompt after the win of level 5";
  }
  EXPECT_EQ(Data().level, 6);
  EXPECT_GT(announcements, 0) << "the new fighters";
  EXPECT_GT(Shows("ShowRewarded"), 0);
  EXPECT_GT(Shows("ShowInterstitial"), 0) << "from level 3 on";
  EXPECT_GE(advertsWatched, Shows("ShowRewarded") + Shows("ShowInterstitial"));
  EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007"}));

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
  EXPECT_FALSE(HandShown()) << "the tutorial is done";
  engine::Runtime::Reset();
  engine::Preferences::Bind(nullptr);
}

}  // namespace
}  // namespace hud_test
