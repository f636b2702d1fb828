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
constexpr float kShadeAlpha = 0.72f;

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
  auto* burst = Box(parent, name, kCentre, {x, 400}, {10, 10})->gameObject().AddComponent<engine::UIParticles>();
  burst->sprite = Sprite("confetti");
  burst->SetColor(colour);
  burst->burstCount = 24;
  burst->size = 46;
  burst->minSpeed = 280;
  burst->maxSpeed = 720;
  burst->gravityModifier = 0.9f;
  burst->flyDelay = 0;
  burst->lifetime = 1.6f;
  return burst;
}

// A coin or gem amount with its icon in front, centred on `x`.
engine::Text* Amount(engine::GameObject* parent, const char* icon, float x, float y, int fontSize) {
  engine::GameObject* row = &Box(parent, icon, kCentre, {x, y}, {380, 130})->gameObject();
  Picture(row, "Icon", icon, kCentre, {-120, 0}, {110, 110});
  return Label(row, "Amount", "", kCentre, {60, 0}, {260, 120}, fontSize, kWhite, engine::TextAnchor::MiddleLeft);
}

}  // namespace

WinLosePopup* BuildResultPopup(engine::GameObject* canvas) {
  engine::GameObject* root = &Stretch(canvas, "WinLosePopup")->gameObject();
  root->SetActive(false);
  auto* popup = root->AddComponent<WinLosePopup>();

  // A plain picture behind the panel: it takes the taps under it, and none closes the popup.
  auto* shade = Stretch(root, "Shade")->gameObject().AddComponent<engine::Image>();
  shade->SetColor(kShade);

  engine::RectTransform* content = Box(root, "Content", kCentre, {0, 60}, {920, 960});
  engine::GameObject* body = &content->gameObject();
  popup->content = content;
  popup->posHideMrec = {0, 60, 0};
  popup->posShowMrec = {0, -300, 0};
  // In three slices, so that only the rounded ends are drawn with their
  // transparency: the middle is opaque and is copied as it is.
  Picture(body, "PanelTop", "panel_top", {0.5f, 1}, {0, -100}, {920, 200});
  Picture(body, "PanelMiddle", "panel_mid", kCentre, {0, -40}, {920, 640});
  Picture(body, "PanelBottom", "panel_bottom", {0.5f, 0}, {0, 60}, {920, 120});

  engine::GameObject* win = &Picture(body, "BannerWin", "ribbon_win", kCentre, {0, 430}, {820, 190})->gameObject();
  Label(win, "Title", "VICTORY!", kCentre, {0, 14}, {640, 120}, 84, kBrownInk);
  engine::GameObject* lose = &Picture(body, "BannerLose", "ribbon_lose", kCentre, {0, 430}, {820, 190})->gameObject();
  Label(lose, "Title", "DEFEAT", kCentre, {0, 14}, {640, 120}, 84, kInk);
  popup->bannerWin = win;
  popup->bannerLoser = lose;
  popup->particleSystemL = Confetti(body, "ConfettiL", -360, {1.0f, 0.84f, 0.25f, 1});
  popup->particleSystemR = Confetti(body, "ConfettiR", 360, {1.0f, 0.45f, 0.62f, 1});

  Label(body, "Caption", "REWARD", kCentre, {0, 280}, {600, 60}, 40, {0.72f, 0.78f, 1, 1});
  engine::GameObject* coinsOnly = &Box(body, "CoinReward", kCentre, {0, 175}, {800, 150})->gameObject();
  popup->txts_CoinReward.emplace_back(Amount(coinsOnly, "coin", 0, 0, 92));
  engine::GameObject* coinsAndGems = &Box(body, "CoinGemReward", kCentre, {0, 175}, {800, 150})->gameObject();
  popup->txts_CoinReward.emplace_back(Amount(coinsAndGems, "coin", -180, 0, 84));
  popup->txts_GemReward.emplace_back(Amount(coinsAndGems, "gem", 230, 0, 84));
  popup->coinGemContainer = coinsOnly;
  popup->gemContainer = coinsAndGems;

  engine::GameObject* bar = &Picture(body, "MultiplierBar", "multi_bar", kCentre, {0, -15}, {780, 110})->gameObject();
  const char* multipliers[] = {"x2", "x3", "x5", "x3", "x2"};
  for (int i = 0; i < 5; ++i) {
    const float x = (MULTIPLIER_POSITIONS[i] + MULTIPLIER_POSITIONS[i + 1]) / 2;
    Label(bar, multipliers[i], multipliers[i], kCentre, {x, 0}, {140, 80}, i == 2 ? 58 : 50, kWhite);
  }
  popup->arrow = &Picture(bar, "Arrow", "multi_arrow", kCentre, {MULTIPLIER_POSITIONS[0], 86}, {70, 80})->rectTransform();
  popup->lstPosition.assign(std::begin(MULTIPLIER_POSITIONS), std::end(MULTIPLIER_POSITIONS));

  KIT::KitButton* claim = Button(body, "ClaimReward", "btn_claim", kCentre, {0, -200}, {600, 170});
  engine::GameObject* face = &claim->gameObject();
  Picture(face, "Video", "icon_video", kCentre, {-214, 8}, {84, 66});
  Label(face, "Claim", "CLAIM", kCentre, {-58, 8}, {210, 90}, 52, kWhite);
  Picture(face, "Coin", "coin", kCentre, {84, 8}, {62, 62});
  popup->txt_coinClaimAds = Label(face, "Amount", "", kCentre, {202, 8}, {150, 90}, 54, kWhite,
                                  engine::TextAnchor::MiddleLeft);
  popup->btn_ClaimReward = face->GetComponent<engine::Button>();

  KIT::KitButton* noThanks = Button(body, "NoThanks", "", kCentre, {0, -350}, {560, 100});
  noThanks->gameObject().GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  Label(&noThanks->gameObject(), "Text", "No thanks", kCentre, {-70, 0}, {300, 80}, 46, {0.8f, 0.84f, 1, 1});
  Picture(&noThanks->gameObject(), "Coin", "coin", kCentre, {105, 0}, {56, 56});
  popup->txt_CoinEarn = Label(&noThanks->gameObject(), "Amount", "", kCentre, {190, 0}, {120, 80}, 46,
                              {0.8f, 0.84f, 1, 1}, engine::TextAnchor::MiddleLeft);
  popup->btn_Nothanks = noThanks;

  auto* player = root->AddComponent<engine::ClipPlayer>();
  popup->anim = player;
  popup->popupInAnimationClip =
      Clip("PopupIn", 0.3f, {Scale({{0, 0.6f}, {0.2f, 1.06f}, {0.3f, 1}}), Shade(0, kShadeAlpha, 0.2f)});
  popup->popupOutAnimationClip = Clip("PopupOut", 0.25f, {Scale({{0, 1}, {0.25f, 0.6f}}), Shade(kShadeAlpha, 0, 0.25f)});
  return popup;
}

}  // namespace Content
