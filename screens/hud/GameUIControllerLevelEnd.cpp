// The end of a level from the HUD's side: the result and its rewards, the
// coins and gems flying into the counters, the background of a new band.
#include <cmath>
#include <cstdio>

#include "engine/ui/UIParticles.h"
#include "framework/core/GameSound.h"
#include "framework/core/KitConfigManager.h"
#include "framework/core/RoutineUtils.h"
#include "framework/tween/Tween.h"
#include "game/battle/Const.h"
#include "game/config/BackgroundConfig.h"
#include "screens/hud/GameUIController.h"
#include "screens/hud/HudSupport.h"
#include "screens/popups/NewBGPopup.h"
#include "screens/popups/WinLosePopup.h"
#include "screens/views/CoinInfoView.h"
#include "screens/views/GemInfoView.h"
#include "screens/views/RatingManager.h"
#include "services/sdk/SDKManager.h"
#include "services/sdk/VQ_Data.h"

namespace Game::Battle {

using KIT::Template::Scripts::GameData;
using KIT::Template::Scripts::GameSound;
using VelquorSDK::VQ_Data;
using namespace Hud;

namespace {

constexpr float kPopupDelay = 1.5f;  // from the end of the fight to the interstitial request
constexpr int kPopupFrames = 5;      // from the interstitial request to the popup
constexpr float kRatingDelay = 0.5f;
constexpr float kLayoutAfterPayout = 0.5f;
constexpr float kNewBackgroundDelay = 0.7f;

// x rounded to the nearest integer, halves to the even neighbour.
int RoundHalfEven(float x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

// The order here matters: the reward, the event name and the popup all use the level just won, and
// the stored level moves on afterwards. ShowResultPopup comes last because it takes Level() - 1 as
// the won level.
void GameUIController::Win() {
  engine::Log::Info("Win Level");
  GameSound::Instance().VictorySfx();
  GameData& data = Data();
  const int level = data.level;
  if (level <= 100) {
    // Zero-padded to three digits, so level 7 sends win_level_007; wins above level 100 send no
    // event.
    char name[32];
    std::snprintf(name, sizeof name, "win_level_%03d", level);
    VelquorSDK::SDKManager::AddTrackingEvent(name);
  }
  int gems = Const::GetRandomGemWinLevel();
  const bool showGem = VQ_Data::GetBoolData(Const::ENABLE_GEM_REMOTE_CONFIG) &&
                       level >= VQ_Data::GetIntData(Const::LEVEL_SHOW_WIN_GEM);
  // The first win that may show gems replaces the random amount with FIRST_GEM_CLAIM.
  // TriggerShowGem comes before the save below, so the mark is stored with the gems.
  if (showGem && !data.HasFirstShowGem()) {
    data.TriggerShowGem();
    engine::Log::Error("first show gem +3");
    gems = Const::FIRST_GEM_CLAIM;
  }
  const double coins = Const::GetWinCoinReward(level);
  // Init just fills the popup; it opens later, from ShowResultPopup. The coins are handed over
  // here and not added to the record.
  if (WinLosePopup* popup = GetPopup<WinLosePopup>()) popup->Init(true, coins, showGem, gems);
  data.level = level + 1;
  if (showGem) EarnGemNoVfx(gems);
  GameData::Save();
  ShowResultPopup(true);
}

// A loss leaves the level as it is and gives no gems, so the reward can be read from Level()
// directly.
void GameUIController::Lose() {
  const double coins = Const::GetLoseCoinReward(Level());
  if (WinLosePopup* popup = GetPopup<WinLosePopup>()) popup->Init(false, coins, false, 0);
  ShowResultPopup(false);
}

// Two chained waits: the interstitial request after kPopupDelay, then the popup kPopupFrames
// later. Each wait is guarded by WhileAlive, so a HUD destroyed in between drops the rest.
void GameUIController::ShowResultPopup(bool win) {
  // The won level's number, for the interstitial's level gate.
  const int wonLevel = Level() - 1;
  KIT::Tween::Wait(kPopupDelay, WhileAlive(this, [this, win, wonLevel] {
    if (win) {
      KitSDK::OpenAdInterstitial(wonLevel, nullptr);
    } else {
      KitSDK::OpenAdInterstitial(nullptr);
    }
    KIT::Tween::WaitFrame(kPopupFrames, WhileAlive(this, [this, win] {
      WinLosePopup* popup = FindPopup<WinLosePopup>(lstBasepoup);
      if (!popup) {
        // Without its result popup the level still ends: the plain coins are
        // paid and the next set-up starts.
        engine::Log::Error("No result popup: the plain reward is paid and the game goes on");
        // Win has already raised the level, so its reward is looked up one level back; Lose has
        // not, so the current level is right.
        EarnCoin(win ? Const::GetWinCoinReward(Level() - 1) : Const::GetLoseCoinReward(Level()));
        CloseWinLosePopup();
        return;
      }
      popup->Show();
      if (win) {
        GameSound::Instance().WinPopupSfx();
        RatingManager* rating = RatingManager::Instance();
        if (rating && rating->CheckRating()) {
          KitSDK::HideMREC();
          // The manager is looked up again after the delay, since the one that passed CheckRating
          // may be gone by then.
          KIT::Tween::Wait(kRatingDelay, [] {
            if (RatingManager* manager = RatingManager::Instance()) manager->ShowRating();
          });
        }
      } else {
        GameSound::Instance().LosePopupSfx();
      }
    }));
  }));
}

// The record is paid and saved before any coin flies, so an interrupted effect loses nothing. The
// old total and the share per particle are set before Play, because DoCallbackCoinCollection
// counts up from them.
void GameUIController::EarnCoin(double value) {
  GameData& data = Data();
  coinBeforeStartCollection = data.coin;
  data.AddCoin(value);
  GameData::Save();
  numberOfCoinCollectionVfx = 0;
  maximumNumberOfCoinCollectionVfx = COIN_PARTICLES;
  coinDeltaCollection = value / COIN_PARTICLES;
  if (engine::UIParticles* coins = fx_coin.get(); coins && coins->isActiveAndEnabled()) {
    // With no active effect to drive the steps, the counter is refreshed at once.
    coins->Play();
  } else if (CoinInfoView* counter = coinInfoView.get()) {
    counter->RefreshCoin();
  }
  KIT::Utils::RoutineUtils::WaitInvoke(this, kLayoutAfterPayout, [this] { UpdateLayoutButton(); });
}

void GameUIController::DoCallbackCoinCollection() {
  const int n = ++numberOfCoinCollectionVfx;
  CoinInfoView* counter = coinInfoView.get();
  // The last particle refreshes the counter instead of adding a share, so fractions lost in the
  // division do not stay on display.
  if (n >= COIN_PARTICLES) {
    if (counter) counter->RefreshCoin();
    CheckShowBtnGaCha();
  } else if (counter) {
    counter->SetCoinTarget(coinBeforeStartCollection + coinDeltaCollection * n);
  }
}

void GameUIController::EarnGem(int value) {
  GameData& data = Data();
  gemBeforeStartCollection = data.gem;
  if (value > 0) data.AddGem(value);
  GameData::Save();
  numberOfGemCollectionVfx = 0;
  maximumNumberOfGemCollectionVfx = GEM_PARTICLES;
  gemDeltaCollection = static_cast<float>(value) / GEM_PARTICLES;
  if (engine::UIParticles* gems = fx_gem.get()) gems->Play();
}

void GameUIController::EarnGemNoVfx(int value) {
  if (value > 0) Data().AddGem(value);
}

// Plays the flight for gems already in the record, such as those from EarnGemNoVfx; the caller
// passes the earlier total because the record no longer holds it.
void GameUIController::OnlyEarnGemVfx(int gemBefore, int value) {
  gemBeforeStartCollection = gemBefore;
  numberOfGemCollectionVfx = 0;
  maximumNumberOfGemCollectionVfx = GEM_PARTICLES;
  gemDeltaCollection = static_cast<float>(value) / GEM_PARTICLES;
  if (engine::UIParticles* gems = fx_gem.get()) gems->Play();
}

void GameUIController::DoCallbackGemCollection() {
  const int k = numberOfGemCollectionVfx;
  const int n = k + 1;
  numberOfGemCollectionVfx = n;
  GemInfoView* counter = gemInfoView.get();
  if (!counter) return;
  if (n >= GEM_PARTICLES) {
    counter->RefreshGem();
    return;
  }
  // Rounding the running sum, not the share, keeps the steps whole without drift. With a share of
  // 0.5 the sums 0.5, 1, 1.5, 2 round to 0, 1, 2, 2, so the first and fourth particles leave the
  // counter alone.
  const int before = RoundHalfEven(gemDeltaCollection * static_cast<float>(k));
  const int after = RoundHalfEven(gemDeltaCollection * static_cast<float>(n));
  if (before != after) counter->SetGemTarget(gemBeforeStartCollection + after);
}

void GameUIController::CheckShowPopupNewBg() {
  GameData& data = Data();
  const int level = data.level;
  // Bands are ten levels long and open at levels 1, 11, 21; level 11 gives id 2, and level 12
  // stops here.
  if ((level - 1) % 10 != 0) return;
  const int id = (level - 1) / 10 + 1;
  auto config = KIT::KitConfigManager::Get<Config::BackgroundConfig>();
  if (!config || !config->GetBackgroundById(id) || data.IsExistBg(id)) return;
  // Owned and saved before the delayed popup, so a second call at the same level stops at
  // IsExistBg and the background is kept even if the popup never opens.
  data.AddBG(id);
  GameData::Save();
  KIT::Utils::RoutineUtils::WaitInvoke(this, kNewBackgroundDelay, [this, id] {
    if (auto* popup = GetPopup<NewBGPopup>()) popup->Init(id)->Show();
  });
}

}  // namespace Game::Battle
