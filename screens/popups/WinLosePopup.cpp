/*
 * Presents a level's result and turns one of two choices into a payout event. Init stores the
 * amounts, Show opens the popup and starts the arrow, and a button handler ends the arrow, hides
 * the popup and raises OnEarnCoin. Both handlers share isSelected, which lets the first completed
 * choice win. The arrow's position is itself the state behind the multiplier: the label and the
 * payout both derive it through ArrowX and GetMutipleByPosX.
 */
#include "screens/popups/WinLosePopup.h"

#include "engine/tween/Glide.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "framework/core/GameSound.h"
#include "framework/core/RoutineUtils.h"
#include "framework/tween/Tween.h"
#include "framework/ui/KitButton.h"
#include "game/data/GameData.h"
#include "screens/hud/HudSupport.h"
#include "screens/views/Extentions.h"
#include "services/sdk/SDKManager.h"

namespace {

using Game::Battle::Hud::KitSDK;
using KIT::Template::Scripts::GameSound;

}  // namespace

void WinLosePopup::Awake() {
  BasePopup::Awake();
  if (engine::Button* claim = btn_ClaimReward.get()) {
    claimToken_ = claim->onClick.Add([this] { HandleClaimRewardByAds(); });
  }
  if (KIT::KitButton* noThanks = btn_Nothanks.get()) {
    noThanksToken_ = noThanks->OnClicked.Add([this] {
      GameSound::Instance().CollectionCoinSfx();
      HandleNoThanks();
    });
  }
}

void WinLosePopup::OnDestroy() {
  if (engine::Button* claim = btn_ClaimReward.get()) claim->onClick.Remove(claimToken_);
  if (KIT::KitButton* noThanks = btn_Nothanks.get()) noThanks->OnClicked.Remove(noThanksToken_);
  // The arrow's update callback holds a plain `this`, so the tween must end before the popup does.
  tweenArrow.Kill();
  noThanksGrowth_.Kill();
  BasePopup::OnDestroy();
}

void WinLosePopup::Init(bool win, double coin, bool withGem, int gemReward) {
  gemBefore = Game::Battle::Hud::Data().gem;
  gem = gemReward;
  showGem = withGem;
  coinEarn = coin;
  isWin = win;
  PlaceContent();
  const std::string coinText = Extentions::CoinFormat(coin);
  for (const auto& label : txts_CoinReward) {
    if (engine::Text* t = label.get()) t->SetText(coinText);
  }
  if (showGem) {
    for (const auto& label : txts_GemReward) {
      if (engine::Text* t = label.get()) t->SetText(std::to_string(gem));
    }
  }
  Game::Battle::Hud::SetActive(gemContainer, showGem);
  Game::Battle::Hud::SetActive(coinGemContainer, !showGem);
}

void WinLosePopup::Show() {
  BasePopup::Show();
  // Reopens the choice, so the same popup can serve another level.
  isSelected = false;
  Game::Battle::Hud::SetActive(bannerWin, isWin);
  Game::Battle::Hud::SetActive(bannerLoser, !isWin);
  if (engine::Text* label = txt_CoinEarn.get()) label->SetText(Extentions::CoinFormat(coinEarn));
  StartArrowMove();

  if (KIT::KitButton* noThanks = btn_Nothanks.get()) {
    noThanks->ForceStart();
    // Growth and delay left from an earlier Show are stopped before the button shrinks to nothing;
    // an old delay would otherwise bring it back too early.
    noThanksGrowth_.Kill();
    if (!noThanksDelay_.expired()) StopCoroutine(noThanksDelay_);
    noThanks->transform().SetLocalScale({0, 0, 1});
    engine::Ref<KIT::KitButton> ref(noThanks);
    noThanksDelay_ = KIT::Utils::RoutineUtils::WaitInvoke(this, kNoThanksDelay, [this, ref] {
      if (KIT::KitButton* b = ref.get()) noThanksGrowth_ = engine::glide::Scale(b->transform(), 1, kNoThanksGrowth).Play();
    });
  }
  if (isWin) {
    // Particles start at 95% of the opening time, so a 0.4 s opening fires them after 0.38 s.
    KIT::Tween::Wait(0.95f * OpenDuration(), Game::Battle::Hud::WhileAlive(this, [this] {
      if (engine::UIParticles* left = particleSystemL.get()) left->Play();
      if (engine::UIParticles* right = particleSystemR.get()) right->Play();
    }));
  }
  KitSDK::ShowMREC();
  // Init placed the content by the banner state of that moment; ShowMREC may have changed it
  // since.
  PlaceContent();
}

void WinLosePopup::Hide(std::function<void()>) {
  BasePopup::Hide(nullptr);
  KitSDK::HideMREC();
}

int WinLosePopup::GetMutipleByPosX(float x) const {
  const std::vector<float>& p = lstPosition;
  if (p.size() < 6) {
    engine::Log::Error("WinLosePopup needs six positions on its multiplier bar; it has " + std::to_string(p.size()));
    return 2;
  }
  // A border belongs to the zone on its right. With positions -250, -150, -50, 50, 150, 250, x =
  // -150 gives 3, x = 0 gives 5 and x = 150 gives 2. The two outer positions are not compared, so
  // an x beyond them still gets 2.
  if (x < p[1]) return 2;
  if (x < p[2]) return 3;
  if (x < p[3]) return 5;
  if (x < p[4]) return 3;
  return 2;
}

void WinLosePopup::HandleClaimRewardByAds() {
  if (isSelected) return;
  // Paused and not killed, because an advert without a reward lets the arrow run on. isSelected
  // stays false until the reward arrives, which keeps the no-thanks choice open meanwhile.
  tweenArrow.Pause();
  KitSDK::OpenAdReward([self = engine::Ref<WinLosePopup>(this)](bool rewarded) {
    WinLosePopup* popup = self.get();
    // The other choice may have been made while the advert showed: it paid.
    if (!popup || popup->isSelected) return;
    if (!rewarded) {
      popup->tweenArrow.Resume();
      return;
    }
    popup->isSelected = true;
    // Killing the arrow leaves it where it stands, so the payout read after the delay matches the
    // zone it stopped in.
    popup->tweenArrow.Kill();
    GameSound::Instance().CollectionCoinSfx();
    VelquorSDK::SDKManager::AddTrackingEvent("ev_ads_multi_coin");
    KIT::Tween::Wait(kClaimDelay, [self] {
      WinLosePopup* p = self.get();
      if (!p) return;
      p->Hide(nullptr);
      // With 200 coins and the arrow in the middle zone, 200 * 5 = 1000 is paid. No gem event is
      // raised on this path.
      p->OnEarnCoin.Invoke(p->coinEarn * p->GetMutipleByPosX(p->ArrowX()));
    });
  });
}

void WinLosePopup::HandleNoThanks() {
  if (isSelected) return;
  // Set before any event goes out, so a tap or call arriving from a listener is refused.
  isSelected = true;
  tweenArrow.Kill();
  Hide(nullptr);
  OnEarnCoin.Invoke(coinEarn);
  if (isWin && showGem) OnEarnGem.Invoke(gemBefore, gem);
}

void WinLosePopup::StartArrowMove() {
  tweenArrow.Kill();
  engine::RectTransform* bar = arrow.get();
  if (!bar || lstPosition.empty()) return;
  // Starts at the left end and keeps the height the scene gave it; the tween then runs to the last
  // position and back, 2.4 s for a round trip.
  bar->SetAnchoredPosition({lstPosition.front(), bar->anchoredPosition().y});
  tweenArrow = engine::glide::AnchorPosX(*bar, lstPosition.back(), kArrowTravel)
                   .Ease(engine::glide::Ease::Linear)
                   .Loop(engine::glide::kEndless, engine::glide::LoopType::YoYo)
                   .OnUpdate([this] {
                     // Recomputed on each update, so the label shows what a claim at this arrow
                     // position would pay.
                     if (engine::Text* label = txt_coinClaimAds.get()) {
                       label->SetText(Extentions::CoinFormat(coinEarn * GetMutipleByPosX(ArrowX())));
                     }
                   })
                   .Play();
}

float WinLosePopup::ArrowX() const {
  const engine::RectTransform* bar = arrow.get();
  return bar ? bar->anchoredPosition().x : 0;
}

void WinLosePopup::PlaceContent() {
  engine::RectTransform* body = content.get();
  if (!body) return;
  const engine::Vector3& place = KitSDK::IsMRECDisplayed() ? posShowMrec : posHideMrec;
  body->SetAnchoredPosition({place.x, place.y});
}
