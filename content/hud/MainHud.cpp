#include "content/hud/MainHud.h"

#include <string>

#include "content/hud/HudArt.h"
#include "content/hud/HudEffects.h"
#include "content/hud/ResultPopup.h"
#include "content/ui/TooltipLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "framework/screen/KitSafeArea.h"
#include "framework/ui/KitButton.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/ButtonPriceComponent.h"
#include "screens/popups/WinLosePopup.h"
#include "screens/views/BlockUI.h"
#include "screens/views/CoinInfoView.h"
#include "screens/views/GemInfoView.h"
#include "screens/views/UIProcessUnlockBG.h"
#include "screens/views/WobbleUI.h"
#include "services/sdk/AnalyticsManager.h"

namespace Content {
namespace {

using namespace HudArt;
using engine::GameObject;
using engine::Vector2;
using Game::Battle::GameUIController;

constexpr int HUD_ORDER = 100;
constexpr int BLOCK_ORDER = 15000;
constexpr Vector2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
constexpr float kButtonsY = 270;  // the bottom row's centre above the screen's bottom
constexpr float kBuyX = 360;
constexpr engine::Color kPriceInk = kBrownInk;

GameObject* SafePanel(GameObject* canvas, const char* name) {
  GameObject* panel = &Stretch(canvas, name)->gameObject();
  panel->AddComponent<KIT::KitSafeArea>();
  return panel;
}

// A round blue button with an icon and, when asked, a red dot.
KIT::KitButton* RoundButton(GameObject* parent, const char* name, const char* icon, Vector2 anchor, Vector2 position,
                            engine::Ref<GameObject>* notify = nullptr) {
  KIT::KitButton* button = Button(parent, name, "btn_round", anchor, position, {120, 120});
  Picture(&button->gameObject(), "Icon", icon, kCentre, {0, 4}, {76, 76});
  if (notify) {
    GameObject* dot = &Picture(&button->gameObject(), "Notify", "notify_dot", kCentre, {42, 42}, {46, 46})->gameObject();
    dot->SetActive(false);
    *notify = dot;
  }
  return button;
}

engine::Image* FighterHead(GameObject* parent, bool melee, Vector2 position) {
  auto* head = Box(parent, "Fighter", kCentre, position, melee ? Vector2{106, 100} : Vector2{94, 105})
                   ->gameObject()
                   .AddComponent<engine::Image>();
  head->SetSprite(engine::Resources::Load<engine::Sprite>(melee ? "Sprites/Skeleton/Fighters/Melee_00/head"
                                                                : "Sprites/Skeleton/Fighters/Range_00/head"));
  head->SetRaycastTarget(false);
  return head;
}

// A buy button: the fighter, its type and the price with a coin icon.
KIT::KitButton* BuyButton(GameObject* parent, bool melee) {
  KIT::KitButton* button =
      Button(parent, melee ? "BuyMelee" : "BuyRange", "btn_buy", kBottom, {melee ? -kBuyX : kBuyX, kButtonsY}, {300, 190});
  GameObject* face = &button->gameObject();
  FighterHead(face, melee, {-82, 10});
  Label(face, "Type", melee ? "Melee" : "Ranged", kCentre, {52, 34}, {170, 50}, 36, kPriceInk);
  auto* price = face->AddComponent<Game::Scripts::ButtonPriceComponent>();
  price->sp_icon = &Picture(face, "Coin", "coin", kCentre, {2, -26}, {50, 50})->gameObject();
  price->txt_price = Label(face, "Price", "", kCentre, {92, -26}, {124, 60}, 42, kPriceInk, engine::TextAnchor::MiddleLeft);
  return button;
}

// The advert twin of a buy button: two fighters for a video.
KIT::KitButton* AdsButton(GameObject* parent, bool melee) {
  KIT::KitButton* button =
      Button(parent, melee ? "AdsMelee" : "AdsRange", "btn_ads", kBottom, {melee ? -kBuyX : kBuyX, kButtonsY}, {300, 190});
  GameObject* face = &button->gameObject();
  FighterHead(face, melee, {-82, 10});
  ShadowLabel(face, "Pair", "+2", kCentre, {50, 30}, {150, 70}, 60, kWhite, kPurpleInk);
  Picture(face, "Video", "icon_video", kCentre, {50, -34}, {72, 56});
  button->gameObject().SetActive(false);
  return button;
}

// A counter pill: an icon that the flying rewards aim at, and the number.
engine::Text* Counter(GameObject* parent, const char* name, const char* icon, float x, GameObject** iconObject) {
  GameObject* pill = &Picture(parent, name, "pill", kTop, {x, -80}, {300, 84})->gameObject();
  *iconObject = &Picture(pill, "Icon", icon, kCentre, {-128, 2}, {96, 96})->gameObject();
  return Label(pill, "Amount", "0", kCentre, {22, 0}, {220, 76}, 48, kWhite);
}

engine::UIParticles* Collection(GameObject* parent, const char* name, const char* sprite, Vector2 position, int count,
                                GameObject* target) {
  auto* burst = Box(parent, name, kCentre, position, {10, 10})->gameObject().AddComponent<engine::UIParticles>();
  burst->sprite = Sprite(sprite);
  burst->burstCount = count;
  burst->size = 72;
  burst->minSpeed = 250;
  burst->maxSpeed = 650;
  burst->flyDelay = 0.35f;
  burst->flyDuration = 0.55f;
  burst->target = target;
  return burst;
}

void BuildBandBar(GameObject* top, GameUIController& hud) {
  GameObject* bar = &Box(top, "BandBar", kTop, {0, -318}, {880, 110})->gameObject();
  auto* band = bar->AddComponent<UIProcessUnlockBG>();
  Picture(bar, "Track", "band_track", kCentre, {0, 0}, {620, 54});
  for (int i = 0; i < 10; ++i) {
    const float x = -252 + 56.0f * i;
    Picture(bar, "Slot" + std::to_string(i + 1), "band_slot", kCentre, {x, 0}, {40, 40});
    band->lstImgLevel.emplace_back(Picture(bar, "Dot" + std::to_string(i + 1), "band_dot", kCentre, {x, 0}, {38, 38}));
  }
  for (const float x : {-380.0f, 380.0f}) {
    GameObject* frame = &Picture(bar, x < 0 ? "StartFrame" : "EndFrame", "band_frame", kCentre, {x, 0}, {106, 106})->gameObject();
    engine::Image* thumbnail = Picture(frame, "Thumbnail", "", kCentre, {0, 3}, {84, 82});
    thumbnail->SetColor(kWhite);
    (x < 0 ? band->img_Start : band->img_End) = thumbnail;
  }
  band->colorPassed = kBandPassed;
  band->colorCurrent = kBandCurrent;
  hud.processUnlockBG = band;
}

void BuildSecretBox(GameObject* top, GameUIController& hud) {
  KIT::KitButton* offer = Button(top, "SecretBox", "", kTopLeft, {104, -600}, {190, 190});
  GameObject* object = &offer->gameObject();
  object->GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  Picture(object, "RingBack", "ring_back", kCentre, {0, 0}, {190, 190});
  engine::Image* ring = Picture(object, "Countdown", "ring", kCentre, {0, 0}, {190, 190});
  ring->SetType(engine::Image::Type::Filled);
  ring->SetFillMethod(engine::Image::FillMethod::Radial360);
  ring->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
  ring->SetColor({1.0f, 0.82f, 0.2f, 1});
  Picture(object, "Box", "secret_box", kCentre, {0, 6}, {140, 140});
  Picture(object, "Video", "icon_video", kCentre, {52, -56}, {64, 50});
  auto* wobble = object->AddComponent<WobbleUI>();
  wobble->SetEnabled(false);
  object->SetActive(false);
  hud.btnGacha = offer;
  hud.imgProgressGacha = ring;
  hud.btnGachaAnimation = wobble;
}

void BuildHudCanvas(GameObject* canvas, GameUIController& hud) {
  GameObject* top = SafePanel(canvas, "SafeTop");
  hud.btn_setting = RoundButton(top, "Settings", "icon_gear", kTopLeft, {90, -80});
  hud.btn_MyCards = RoundButton(top, "Gallery", "icon_cards", kTopRight, {-90, -80});
  hud.btn_daily = RoundButton(top, "Daily", "icon_gift", kTopLeft, {90, -205}, &hud.dailyNotifyObj);
  hud.btn_summon = RoundButton(top, "Summon", "icon_summon", kTopRight, {-90, -205}, &hud.summonNotifyObj);
  GameObject* plate = &Picture(top, "LevelPlate", "level_plate", kTop, {0, -200}, {400, 104})->gameObject();
  hud.txt_level = Label(plate, "Level", "Level 1", kCentre, {0, 4}, {380, 86}, 58, kBrownInk);
  BuildBandBar(top, hud);
  BuildSecretBox(top, hud);

  GameObject* bottom = SafePanel(canvas, "SafeBottom");
  auto* banner = Picture(bottom, "BannerMask", "", kBottom, {0, 80}, {1080, 160});
  banner->SetColor({0.06f, 0.08f, 0.18f, 0.92f});
  banner->gameObject().SetActive(false);
  hud.bannerMask = &banner->gameObject();
  GameObject* controls = &Stretch(bottom, "BattleControls")->gameObject();
  hud.parentUIBattle = controls;
  hud.btn_melee = BuyButton(controls, true);
  hud.btn_range = BuyButton(controls, false);
  hud.btn_melee_ads = AdsButton(controls, true);
  hud.btn_range_ads = AdsButton(controls, false);
  KIT::KitButton* start = Button(controls, "Start", "btn_start", kBottom, {0, kButtonsY}, {360, 190});
  ShadowLabel(&start->gameObject(), "Title", "FIGHT!", kCentre, {0, 10}, {330, 110}, 72, kWhite, kGreenInk);
  hud.btn_start = start;

  auto* sparkle = Box(canvas, "SummonSparkle", kCentre, {0, 0}, {10, 10})->gameObject().AddComponent<engine::UIParticles>();
  sparkle->sprite = Sprite("sparkle");
  sparkle->SetColor({1.0f, 0.93f, 0.55f, 1});
  sparkle->burstCount = 3;
  sparkle->size = 34;
  sparkle->minSpeed = 40;
  sparkle->maxSpeed = 130;
  sparkle->flyDelay = 0;
  sparkle->lifetime = 0.9f;
  sparkle->looping = true;
  sparkle->emissionInterval = 0.3f;
  sparkle->gameObject().SetActive(false);
  hud.fx_summon = sparkle;
}

void BuildResourcesCanvas(GameObject* canvas, GameUIController& hud) {
  GameObject* top = SafePanel(canvas, "SafeTop");
  GameObject* coinIcon = nullptr;
  GameObject* gemIcon = nullptr;
  engine::Text* coins = Counter(top, "Coins", "coin", -170, &coinIcon);
  engine::Text* gems = Counter(top, "Gems", "gem", 170, &gemIcon);
  auto* coinView = coins->gameObject().parent()->AddComponent<CoinInfoView>();
  coinView->txt_coin = coins;
  auto* gemView = gems->gameObject().parent()->AddComponent<GemInfoView>();
  gemView->txt_gem = gems;
  hud.coinInfoView = coinView;
  hud.gemInfoView = gemView;
  // The coins and gems leave from where the result popup shows them.
  hud.fx_coin = Collection(canvas, "CoinBurst", "coin", {-60, 235}, GameUIController::COIN_PARTICLES, coinIcon);
  hud.fx_gem = Collection(canvas, "GemBurst", "gem", {230, 235}, GameUIController::GEM_PARTICLES, gemIcon);
}

}  // namespace

MainHud BuildMainHud(const MainBoard& board) {
  // The remote switches of the buttons are read from the first frame on.
  VelquorSDK::AnalyticsManager::Instance();
  BuildTooltipLayer(board.camera);
  RegisterHudEffects();

  auto controllerObject = GameObject::CreateDetached("GameUIController");
  auto* hud = controllerObject->AddComponent<GameUIController>();
  hud->manager = board.manager;
  hud->matrix = board.manager ? board.manager->matrix : engine::Ref<Game::Battle::NewGameManager::CharacterMatrix>();
  hud->merge_vfx = engine::Templates::Find(MERGE_EFFECT_TEMPLATE);
  hud->spawn_vfx = engine::Templates::Find(SPAWN_EFFECT_TEMPLATE);

  auto hudCanvas = MakeCanvas("HudCanvas", board.camera, HUD_ORDER);
  BuildHudCanvas(hudCanvas.get(), *hud);

  engine::Canvas* resources = nullptr;
  auto resourcesCanvas = MakeCanvas("ResourcesCanvas", board.camera, GameUIController::DEPTH_BEHIND_POPUP, &resources);
  BuildResourcesCanvas(resourcesCanvas.get(), *hud);
  hud->canvasResources = resources;

  auto popupCanvas = MakeCanvas("PopupCanvas", board.camera, GameUIController::DEPTH_BEHIND_POPUP + 2);
  MainHud built;
  built.resultPopup = BuildResultPopup(popupCanvas.get());
  hud->lstBasepoup.emplace_back(built.resultPopup);

  auto blockCanvas = MakeCanvas("BlockCanvas", board.camera, BLOCK_ORDER);
  auto* block = Stretch(blockCanvas.get(), "BlockUI")->gameObject().AddComponent<engine::Image>();
  block->SetColor({0, 0, 0, 0});
  block->gameObject().AddComponent<BlockUI>();
  block->gameObject().SetActive(false);
  hud->blockUI = &block->gameObject();

  engine::Ref<GameUIController> controller(hud);
  hud->fx_coin->onParticleArrived.Add([controller] {
    if (controller) controller->DoCallbackCoinCollection();
  });
  hud->fx_gem->onParticleArrived.Add([controller] {
    if (controller) controller->DoCallbackGemCollection();
  });

  GameObject::Attach(std::move(hudCanvas));
  GameObject::Attach(std::move(resourcesCanvas));
  GameObject::Attach(std::move(popupCanvas));
  GameObject::Attach(std::move(blockCanvas));
  GameObject::Attach(std::move(controllerObject));
  built.controller = hud;
  return built;
}

}  // namespace Content
