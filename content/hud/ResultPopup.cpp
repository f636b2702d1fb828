#include "content/hud/ResultPopup.h"

#include <memory>

#include "content/hud/HudArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "framework/ui/KitButton.h"
#include "screens/popups/WinLosePopup.h"

namespace Content {
namespace {

using namespace HudArt;
using engine::AnimationClip;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
// The frame's centre from the screen's, without a medium rectangle and with
// one: the advert stands in the middle of the screen (825 x 688 pixels on a
// phone of 440 dpi), so the frame goes down until its bar and its two
// buttons are clear of it, above the banner's strip; the advert then covers
// the banner and the reward, which the counters show again as they fly in.
constexpr float kContentY = 40;
constexpr float kContentYUnderMrec = -375;

engine::AnimationClipRef Clip(const char* name, float length, std::vector<AnimationClip::Curve> curves) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->curves = std::move(curves);
  return clip;
}

AnimationClip::Curve Scale(std::vector<std::pair<float, float>> keys) {
  AnimationClip::Curve curve{"Content", AnimationClip::Property::LocalScale, {}};
  for (auto [time, s] : keys) curve.keys.push_back({time, {s, s, 1}});
  return curve;
}

AnimationClip::Curve Shade(float from, float to, float length) {
  return {"Shade", AnimationClip::Property::Alpha, {{0, {from, 0, 0}}, {length, {to, 0, 0}}}};
}

engine::UIParticles* Confetti(engine::GameObject* parent, const char* name, float x, engine::Color colour) {
  auto* burst = Box(parent, name, kCentre, {x, 520}, {10, 10})->gameObject().AddComponent<engine::UIParticles>();
  burst->sprite = Sprite("Currency/sparkle");
  burst->SetColor(colour);
  burst->burstCount = 22;
  burst->size = 40;
  burst->minSpeed = 280;
  burst->maxSpeed = 720;
  burst->gravityModifier = 0.9f;
  burst->flyDelay = 0;
  burst->lifetime = 1.6f;
  return burst;
}

// The reward line: the coin pile with its amount, and the gems on the right.
engine::GameObject* Reward(engine::GameObject* body, const char* name, bool withGems, WinLosePopup& popup) {
  engine::GameObject* row = &Stretch(body, name)->gameObject();
  NativePicture(row, "CoinPile", "Currency/coin_pile", kCentre, {RESULT_COINS_AT.x, RESULT_COINS_AT.y - kContentY});
  popup.txts_CoinReward.emplace_back(Label(row, "Coins", "", kCentre, {0, 150}, {400, 90}, 68));
  if (withGems) {
    NativePicture(row, "Gem", "Currency/gem", kCentre, {RESULT_GEMS_AT.x, RESULT_GEMS_AT.y - kContentY});
    popup.txts_GemReward.emplace_back(
        Label(row, "Gems", "", kCentre, {376, RESULT_GEMS_AT.y - kContentY}, {120, 80}, 52, engine::TextAnchor::MiddleLeft));
  }
  return row;
}

}  // namespace

WinLosePopup* BuildResultPopup(engine::GameObject* canvas) {
  engine::GameObject* root = &Stretch(canvas, "WinLosePopup")->gameObject();
  root->SetActive(false);
  auto* popup = root->AddComponent<WinLosePopup>();

  // A plain picture behind the frame: it takes the taps under it, and none
  // closes the popup. A plain colour is the kit's mask, and draws fastest.
  auto* shade = Stretch(root, "Shade")->gameObject().AddComponent<engine::Image>();
  shade->SetColor(kShade);

  engine::RectTransform* content = Box(root, "Content", kCentre, {0, kContentY}, {940, 1080});
  engine::GameObject* body = &content->gameObject();
  popup->content = content;
  popup->posHideMrec = {0, kContentY, 0};
  popup->posShowMrec = {0, kContentYUnderMrec, 0};
  NativePicture(body, "Frame", "Popup/frame_large", kCentre, {0, 0});

  engine::GameObject* win = &NativePicture(body, "BannerWin", "Result/banner_victory", kCentre, {0, 580})->gameObject();
  Label(win, "Title", "Victory!", kCentre, {0, -80}, {500, 100}, 64);
  engine::GameObject* lose = &NativePicture(body, "BannerLose", "Result/banner_defeat", kCentre, {0, 580})->gameObject();
  Label(lose, "Title", "Defeat", kCentre, {0, -80}, {500, 100}, 64);
  popup->bannerWin = win;
  popup->bannerLoser = lose;
  popup->particleSystemL = Confetti(body, "ConfettiL", -380, kGold);
  popup->particleSystemR = Confetti(body, "ConfettiR", 380, {1.0f, 0.55f, 0.75f, 1});

  popup->coinGemContainer = Reward(body, "CoinReward", false, *popup);
  popup->gemContainer = Reward(body, "CoinGemReward", true, *popup);
  popup->txt_CoinEarn = popup->txts_CoinReward.front();

  engine::GameObject* bar = &NativePicture(body, "MultiplierBar", "Result/multiplier_bar", kCentre, {0, -100})->gameObject();
  const char* multipliers[] = {"x2", "x3", "x5", "x3", "x2"};
  for (int i = 0; i < 5; ++i) {
    const float x = (MULTIPLIER_POSITIONS[i] + MULTIPLIER_POSITIONS[i + 1]) / 2;
    Label(bar, multipliers[i], multipliers[i], kCentre, {x, 3}, {140, 98}, 44);
  }
  popup->arrow = &NativePicture(bar, "Arrow", "Result/multiplier_arrow", kCentre, {MULTIPLIER_POSITIONS[0], 78})->rectTransform();
  popup->lstPosition.assign(std::begin(MULTIPLIER_POSITIONS), std::end(MULTIPLIER_POSITIONS));

  KIT::KitButton* claim = Button(body, "ClaimReward", "Popup/button_ads", kCentre, {0, -245});
  engine::GameObject* face = &claim->gameObject();
  Label(face, "Claim", "Claim", kCentre, {-46, 10}, {130, 90}, 40);
  NativePicture(face, "Coin", "Currency/coin_small", kCentre, {50, 10});
  popup->txt_coinClaimAds = Label(face, "Amount", "", kCentre, {142, 10}, {124, 90}, 40, engine::TextAnchor::MiddleLeft);
  popup->btn_ClaimReward = face->GetComponent<engine::Button>();

  KIT::KitButton* noThanks = Button(body, "NoThanks", "Popup/button_secondary_small", kCentre, {0, -385});
  Label(&noThanks->gameObject(), "Text", "No thanks", kCentre, {0, 8}, {280, 72}, 34);
  popup->btn_Nothanks = noThanks;

  auto* player = root->AddComponent<engine::ClipPlayer>();
  popup->anim = player;
  popup->popupInAnimationClip =
      Clip("PopupIn", 0.3f, {Scale({{0, 0.6f}, {0.2f, 1.06f}, {0.3f, 1}}), Shade(0, kShade.a, 0.2f)});
  popup->popupOutAnimationClip = Clip("PopupOut", 0.25f, {Scale({{0, 1}, {0.25f, 0.6f}}), Shade(kShade.a, 0, 0.25f)});
  return popup;
}

}  // namespace Content
