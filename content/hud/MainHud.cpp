#include "content/hud/MainHud.h"

#include <string>

#include "content/hud/HudArt.h"
#include "content/hud/HudEffects.h"
#include "content/hud/ResultPopup.h"
#include "content/popups/ChestPopupContent.h"
#include "content/popups/DailyRewardPopupContent.h"
#include "content/popups/MyCardsPopupContent.h"
#include "content/popups/NewBGPopupContent.h"
#include "content/popups/NewCharacterPopupContent.h"
#include "content/popups/RatePopupContent.h"
#include "content/popups/SettingPopupContent.h"
#include "content/popups/SummonPopupContent.h"
#include "content/popups/TutorialPopupContent.h"
#include "content/ui/TooltipLayer.h"
#include "content/views/ChestManagerContent.h"
#include "content/views/UIProcessUnlockBGContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "framework/screen/KitSafeArea.h"
#include "framework/ui/KitButton.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/ButtonPriceComponent.h"
#include "screens/popups/ChestPopup.h"
#include "screens/popups/DailyRewardPopup.h"
#include "screens/popups/MyCardsPopup.h"
#include "screens/popups/NewBGPopup.h"
#include "screens/popups/NewCharacterPopup.h"
#include "screens/popups/RatePopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/popups/SummonPopup.h"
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
constexpr int TUTORIAL_ORDER = 9000;
constexpr int BLOCK_ORDER = 15000;
constexpr Vector2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
// The row of buy and start buttons: its centre above the screen's bottom,
// clear of the banner's 150 px; the buy buttons' centres beside the middle.
constexpr float kButtonsY = 288;
constexpr float kBuyX = 376;
// The dark plate at the bottom of a buy button, from the button's centre.
constexpr float kPlateY = -35;
constexpr float kSecretBoxScale = 0.66f;

GameObject* SafePanel(GameObject* canvas, const char* name) {
  GameObject* panel = &Stretch(canvas, name)->gameObject();
  panel->AddComponent<KIT::KitSafeArea>();
  return panel;
}

// A side button of the kit, with its red dot on the top right when asked.
KIT::KitButton* SideButton(GameObject* parent, const char* name, const char* sprite, Vector2 anchor, Vector2 position,
                           engine::Ref<GameObject>* notify = nullptr) {
  KIT::KitButton* button = Button(parent, name, sprite, anchor, position);
  if (notify) {
    GameObject* dot = &NativePicture(&button->gameObject(), "Notify", "Hud/notify_dot", kCentre, {46, 46})->gameObject();
    dot->SetActive(false);
    *notify = dot;
  }
  return button;
}

// A buy button: the emblem is the kit's; the price and its coin sit on the plate.
KIT::KitButton* BuyButton(GameObject* parent, bool melee) {
  KIT::KitButton* button = Button(parent, melee ? "BuyMelee" : "BuyRange", melee ? "Hud/button_melee" : "Hud/button_ranged",
                                  kBottom, {melee ? -kBuyX : kBuyX, kButtonsY});
  GameObject* face = &button->gameObject();
  auto* price = face->AddComponent<Game::Scripts::ButtonPriceComponent>();
  price->sp_icon = &NativePicture(face, "Coin", "Currency/coin_small", kCentre, {-76, kPlateY})->gameObject();
  price->txt_price = Label(face, "Price", "", kCentre, {27, kPlateY}, {150, 46}, 34, engine::TextAnchor::MiddleLeft);
  return button;
}

// The advert twin of a buy button: two fighters for a video.
KIT::KitButton* AdsButton(GameObject* parent, bool melee) {
  KIT::KitButton* button = Button(parent, melee ? "AdsMelee" : "AdsRange",
                                  melee ? "Hud/button_melee_ads" : "Hud/button_ranged_ads", kBottom,
                                  {melee ? -kBuyX : kBuyX, kButtonsY});
  Label(&button->gameObject(), "Pair", "+2", kCentre, {0, kPlateY}, {228, 46}, 36);
  button->gameObject().SetActive(false);
  return button;
}

// A counter: the pill, the icon the flying rewards aim at, and the number.
engine::Text* Counter(GameObject* parent, const char* name, const char* icon, float x, GameObject** iconObject) {
  GameObject* pill = &NativePicture(parent, name, "Hud/counter_pill", kTop, {x, -86})->gameObject();
  *iconObject = &NativePicture(pill, "Icon", icon, kCentre, {-130, 0})->gameObject();
  return Label(pill, "Amount", "0", kCentre, {32, 0}, {204, 92}, 44, engine::TextAnchor::MiddleLeft);
}

engine::UIParticles* Collection(GameObject* parent, const char* name, const char* sprite, Vector2 position, int count,
                                GameObject* target) {
  auto* burst = Box(parent, name, kCentre, position, {10, 10})->gameObject().AddComponent<engine::UIParticles>();
  burst->sprite = Sprite(sprite);
  burst->burstCount = count;
  burst->size = 64;
  burst->minSpeed = 250;
  burst->maxSpeed = 650;
  burst->flyDelay = 0.35f;
  burst->flyDuration = 0.55f;
  burst->target = target;
  return burst;
}

// The band bar of the popups' kit, in a box at the top under the level plate.
void BuildBandBar(GameObject* top, GameUIController& hud) {
  GameObject* place = &Box(top, "BandBarPlace", kTop, {0, -366}, {1000, 140})->gameObject();
  hud.processUnlockBG = Content::BuildUIProcessUnlockBG(*place, {0, 0});
}

// The secret-box offer in the right margin beside the player's rows. The
// board leaves 140 of the canvas's 1080 units beside its frame: the offer's
// place shrinks it to fit there, ring and wobble included (the button itself
// keeps its own scale of 1, which its press and its countdown animate).
void BuildSecretBox(GameObject* canvas, GameUIController& hud) {
  engine::RectTransform* place = Box(canvas, "SecretBoxPlace", kCentre, {467, -420}, {180, 180});
  place->transform().SetLocalScale({kSecretBoxScale, kSecretBoxScale, 1});
  KIT::KitButton* offer = Button(&place->gameObject(), "SecretBox", "Hud/button_secret_box", kCentre, {0, 0});
  GameObject* object = &offer->gameObject();
  engine::Image* ring = NativePicture(object, "Countdown", "Hud/secret_box_ring", kCentre, {0, 5});
  ring->SetType(engine::Image::Type::Filled);
  ring->SetFillMethod(engine::Image::FillMethod::Radial360);
  ring->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
  ring->SetColor(kGold);
  auto* wobble = object->AddComponent<WobbleUI>();
  wobble->SetEnabled(false);
  object->SetActive(false);
  hud.btnGacha = offer;
  hud.imgProgressGacha = ring;
  hud.btnGachaAnimation = wobble;
}

void BuildHudCanvas(GameObject* canvas, GameUIController& hud) {
  GameObject* top = SafePanel(canvas, "SafeTop");
  hud.btn_setting = Button(top, "Settings", "Hud/button_settings", kTopLeft, {80, -86});
  GameObject* plate = &NativePicture(top, "LevelPlate", "Hud/level_plate", kTop, {0, -220})->gameObject();
  hud.txt_level = Label(plate, "Level", "Level 1", kCentre, {0, 2}, {240, 64}, 42);
  BuildBandBar(top, hud);
  hud.btn_daily = SideButton(top, "Daily", "Hud/button_daily", kTopLeft, {66, -544}, &hud.dailyNotifyObj);
  hud.btn_MyCards = SideButton(top, "Gallery", "Hud/button_gallery", kTopLeft, {66, -688});
  hud.btn_summon = SideButton(top, "Summon", "Hud/button_summon", kTopRight, {-66, -544}, &hud.summonNotifyObj);
  BuildSecretBox(canvas, hud);

  GameObject* bottom = SafePanel(canvas, "SafeBottom");
  // Across the whole width, as the banner's strip is on a wide screen.
  auto* banner = Picture(bottom, "BannerMask", "", kBottom, {0, 75}, {1080, 150});
  auto* bannerRect = engine::RectTransform::Of(banner->gameObject());
  bannerRect->SetAnchorMin({0, 0});
  bannerRect->SetAnchorMax({1, 0});
  bannerRect->SetSizeDelta({0, 150});
  banner->SetColor({0.06f, 0.05f, 0.12f, 1});
  banner->gameObject().SetActive(false);
  hud.bannerMask = &banner->gameObject();
  GameObject* controls = &Stretch(bottom, "BattleControls")->gameObject();
  hud.parentUIBattle = controls;
  hud.btn_melee = BuyButton(controls, true);
  hud.btn_range = BuyButton(controls, false);
  hud.btn_melee_ads = AdsButton(controls, true);
  hud.btn_range_ads = AdsButton(controls, false);
  KIT::KitButton* start = Button(controls, "Start", "Hud/button_start", kBottom, {0, kButtonsY});
  Label(&start->gameObject(), "Title", "FIGHT", kCentre, {50, 12}, {260, 100}, 58);
  hud.btn_start = start;

  auto* sparkle = Box(canvas, "SummonSparkle", kCentre, {0, 0}, {10, 10})->gameObject().AddComponent<engine::UIParticles>();
  sparkle->sprite = Sprite("Currency/sparkle");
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
  engine::Text* coins = Counter(top, "Coins", "Currency/coin", -194, &coinIcon);
  engine::Text* gems = Counter(top, "Gems", "Currency/gem", 204, &gemIcon);
  auto* coinView = coins->gameObject().parent()->AddComponent<CoinInfoView>();
  coinView->txt_coin = coins;
  auto* gemView = gems->gameObject().parent()->AddComponent<GemInfoView>();
  gemView->txt_gem = gems;
  hud.coinInfoView = coinView;
  hud.gemInfoView = gemView;
  // The coins and gems leave from where the result popup shows them.
  hud.fx_coin = Collection(canvas, "CoinBurst", "Currency/coin_small", RESULT_COINS_AT, GameUIController::COIN_PARTICLES,
                           coinIcon);
  hud.fx_gem = Collection(canvas, "GemBurst", "Currency/gem_small", RESULT_GEMS_AT, GameUIController::GEM_PARTICLES, gemIcon);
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
  // The tutorial's hand over the HUD, under the counters and the popups.
  auto tutorialCanvas = MakeCanvas("TutorialCanvas", board.camera, TUTORIAL_ORDER);
  hud->tutorialPopup = BuildTutorialPopup(*tutorialCanvas);

  auto resourcesCanvas = MakeCanvas("ResourcesCanvas", board.camera, GameUIController::DEPTH_BEHIND_POPUP, &resources);
  BuildResourcesCanvas(resourcesCanvas.get(), *hud);
  hud->canvasResources = resources;

  auto popupCanvas = MakeCanvas("PopupCanvas", board.camera, GameUIController::DEPTH_BEHIND_POPUP + 2);
  MainHud built;
  built.resultPopup = BuildResultPopup(popupCanvas.get());
  GameObject& popups = *popupCanvas;
  hud->lstBasepoup = {built.resultPopup,          BuildSummonPopup(popups),        BuildMyCardsPopup(popups),
                      BuildSettingPopup(popups),  BuildNewCharacterPopup(popups), BuildChestPopup(popups),
                      BuildDailyRewardPopup(popups), BuildNewBGPopup(popups)};
  // The rating manager finds its prompt in the scene.
  BuildRatePopup(popups);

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

  // The chest flies in the HUD's camera canvas, under the popups.
  if (board.manager) BuildChestManager(*hudCanvas, *board.manager);
  GameObject::Attach(std::move(hudCanvas));
  GameObject::Attach(std::move(tutorialCanvas));
  GameObject::Attach(std::move(resourcesCanvas));
  GameObject::Attach(std::move(popupCanvas));
  GameObject::Attach(std::move(blockCanvas));
  GameObject::Attach(std::move(controllerObject));
  built.controller = hud;
  return built;
}

}  // namespace Content
