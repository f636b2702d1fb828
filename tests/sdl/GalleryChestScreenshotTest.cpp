// The gallery, the summon and the chest over the main board, drawn through
// the offscreen surface at 1080 x 1920 and written to artifacts/:
//   gallery_ranged.png, gallery_melee.png  the two tabs, locked and unlocked
//   summon_popup.png                       the summon list with "new" tags
//   chest_flying.png, chest_parked.png     the chest over the board, then
//                                          parked at the screen's edge
//   chest_popup.png                        the chest's coin offer
// Checks that every label is drawn inside the card or panel it belongs to,
// that the locked cards say so, and that the chest shows where it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Artifacts.h"
#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "content/popups/ChestPopupContent.h"
#include "content/popups/MyCardsPopupContent.h"
#include "content/popups/SummonPopupContent.h"
#include "content/ui/SceneEventSystem.h"
#include "content/views/ChestManagerContent.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewGameManager.h"
#include "game/battle/Team.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"
#include "game/data/GameData.h"
#include "screens/popups/ChestPopup.h"
#include "screens/popups/MyCardsPopup.h"
#include "screens/popups/SummonPopup.h"
#include "screens/views/CardItemView.h"
#include "screens/views/ChestHudSeam.h"
#include "screens/views/ChestManager.h"
#include "screens/views/MyCardsScroll.h"

namespace {

using namespace engine;
using GameData = KIT::Template::Scripts::GameData;
using LevelCellData = GameData::LevelCellData;
using Game::Config::CharacterType;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kFrame = 1.0f / 60;

using testing_support::ArtifactsDir;

// The raster rectangle of an interface element; a camera canvas's world
// corners are turned into screen points by its camera.
Rect RasterRect(const RectTransform& rect, const Camera* camera = nullptr) {
  Vector3 c[4];
  rect.GetWorldCorners(c);
  if (camera) {
    for (Vector3& corner : c) corner = camera->WorldToScreenPoint(corner);
  }
  const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
  return {x0, kHeight - y1, x1 - x0, y1 - y0};
}

bool Inside(const Rect& inner, const Rect& outer, float slack = 1) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

class GalleryChestScreenshot : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Random::InitState(11);
    Screen::SetResolution(kWidth, kHeight);
    using namespace Game::Config;
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));

    GameData::Load();
    GameData& data = *GameData::Instance();
    data.level = 12;
    data.gem = 40;
    data.galleryCharacter = {0, 1, 2, 3, 100, 101, 102, 103, 104};
    data.summonCharacter = {0, 1, 100, 101, 102};
    data.characters = {LevelCellData(1, 2, 102), LevelCellData(2, 2, 103), LevelCellData(3, 2, 101),
                       LevelCellData(0, 0, 2), LevelCellData(2, 0, 3), LevelCellData(4, 0, 1)};
    board = Content::BuildMainBoard();
    Content::BuildSceneEventSystem();
    Step();
    bool ready = false;
    const auto token = board.manager->OnInitLevel.Add([&ready] { ready = true; });
    board.manager->Init();
    for (int i = 0; i < 60 && !ready; ++i) Step();
    board.manager->OnInitLevel.Remove(token);
    ASSERT_TRUE(ready);

    // The HUD's canvas over the screen, and a camera canvas for the chest.
    hud = GameObject::Create("Canvas");
    hud->AddComponent<Canvas>()->SetSortingOrder(10);
    hud->AddComponent<CanvasScaler>();
    hud->AddComponent<GraphicRaycaster>();
    auto* chestCanvasObject = GameObject::Create("ChestCanvas");
    auto* chestCanvas = chestCanvasObject->AddComponent<Canvas>();
    chestCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    chestCanvas->SetWorldCamera(board.camera);
    chestCanvas->SetSortingLayerName("UI");
    chestCanvasObject->AddComponent<CanvasScaler>();
    chestCanvasObject->AddComponent<GraphicRaycaster>();
    chest = Content::BuildChestManager(*chestCanvasObject, *board.manager);
    gallery = Content::BuildMyCardsPopup(*hud);
    summon = Content::BuildSummonPopup(*hud);
    chestPopup = Content::BuildChestPopup(*hud);
    ChestHudSeam::Install({.IsAnyPopupActive = [this] { return AnyPopupShown(); },
                           .GetChestPopup = [this] { return chestPopup; },
                           .PriceOfMelee = [] { return 100.0; },
                           .PriceOfRange = [] { return 117.0; }});
    Canvas::ForceUpdateCanvases();
  }

  bool AnyPopupShown() const {
    return gallery->gameObject().activeSelf() || summon->gameObject().activeSelf() ||
           chestPopup->gameObject().activeSelf();
  }

  static void Step() { Runtime::Current().Step(kFrame); }
  static void Seconds(float s) {
    for (float t = 0; t < s; t += kFrame) Step();
  }

  // Writes the frame as it is now to artifacts/<name>.png; the draw list.
  static DrawList Shoot(const std::string& name) {
    Step();
    const DrawList list = DrawListBuilder::Build();
    SdlOffscreen frame(kWidth, kHeight);
    EXPECT_TRUE(frame.ok());
    frame.Draw(list);
    const auto png = ArtifactsDir() / (name + ".png");
    EXPECT_TRUE(frame.SavePng(png));
    return list;
  }

  // Every label of the shown cards lies inside its card; no label of the
  // popup is wider than its box.
  static void ExpectLabelsInside(const GameObject& popup) {
    const auto* panel = popup.Find("Container/Panel");
    ASSERT_NE(panel, nullptr);
    for (CardItemView* card : popup.GetComponentsInChildren<CardItemView>()) {
      const Rect cardRect = RasterRect(*RectTransform::Of(card->gameObject()));
      for (Text* label : card->gameObject().GetComponentsInChildren<Text>()) {
        SCOPED_TRACE(card->Data.name + ": " + label->text());
        Rect r = RasterRect(label->rectTransform());
        const float w = label->preferredWidth() * r.width / label->rectTransform().rect().width;
        r.x += (r.width - w) / 2;
        r.width = w;
        EXPECT_TRUE(Inside(r, cardRect)) << "a label runs out of its card";
        EXPECT_LE(label->preferredWidth(), label->rectTransform().rect().width + 1) << "a label wider than its box";
      }
    }
    for (Text* label : panel->GetComponentsInChildren<Text>()) {
      SCOPED_TRACE(label->text());
      EXPECT_LE(label->preferredWidth(), label->rectTransform().rect().width + 1) << "a label wider than its box";
    }
  }

  static void OpenFully(Game::Scripts::BasePopup& popup) {
    popup.Show();
    Seconds(popup.OpenDuration() + 0.05f);
  }

  Content::MainBoard board;
  GameObject* hud = nullptr;
  ChestManager* chest = nullptr;
  MyCardsPopup* gallery = nullptr;
  SummonPopup* summon = nullptr;
  ChestPopup* chestPopup = nullptr;
};

TEST_F(GalleryChestScreenshot, TheGalleryShowsLockedAndUnlockedCardsOnBothTabs) {
  OpenFully(*gallery);
  Shoot("gallery_ranged");
  ExpectLabelsInside(gallery->gameObject());
  std::vector<std::string> names;
  for (CardItemView* card : gallery->gameObject().GetComponentsInChildren<CardItemView>()) {
    names.push_back(card->txt_Name->text());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Scout", "Hunter", "Archer", "Ranger", "Locked", "Locked"}));

  gallery->btn_Melee->OnClicked.Invoke();
  // Down the list, so the first locked melee cards show beside unlocked ones.
  gallery->scroll->scroller->SetScrollPosition(2 * 580 - 200);
  Step();
  Shoot("gallery_melee");
  ExpectLabelsInside(gallery->gameObject());
}

TEST_F(GalleryChestScreenshot, TheSummonListShowsPricesAndNewTags) {
  // Every melee fighter unlocked, the two strongest (listed first) not yet
  // seen here: the widest numbers of the game, and two "new" tags.
  GameData& data = *GameData::Instance();
  data.galleryCharacter = {0, 1, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
  data.summonCharacter = {0, 1, 100, 101, 102, 103, 104, 105, 106, 107, 108};
  summon->typeShow = CharacterType::Melee;
  OpenFully(*summon);
  Shoot("summon_popup");
  ExpectLabelsInside(summon->gameObject());
}

TEST_F(GalleryChestScreenshot, TheChestFliesOverTheBoardAndParksAtTheEdge) {
  board.manager->OnLastAlive.Invoke(Game::Battle::Team::Enemy);
  board.manager->OnInitLevel.Invoke();
  Seconds(ChestManager::DELAY_SECONDS + ChestManager::FLIGHT_SECONDS * 0.4f);
  ASSERT_TRUE(chest->obj_ChestFly->gameObject().activeSelf());
  Shoot("chest_flying");
  const Rect flying = RasterRect(*chest->obj_ChestFly.get(), board.camera);
  EXPECT_GT(flying.x, 0);
  EXPECT_LT(flying.x + flying.width, kWidth) << "the chest is on the screen in mid-flight";

  Seconds(ChestManager::FLIGHT_SECONDS);
  ASSERT_TRUE(chest->btn_ButtonL->gameObject().activeSelf());
  Shoot("chest_parked");
  const Rect parked = RasterRect(*RectTransform::Of(chest->btn_ButtonL->gameObject()), board.camera);
  EXPECT_GE(parked.x, 0);
  EXPECT_LT(parked.x + parked.width, kWidth / 4) << "parked at the left edge";
}

TEST_F(GalleryChestScreenshot, TheChestPopupOffersItsCoins) {
  OpenFully(*chestPopup);
  Shoot("chest_popup");
  EXPECT_EQ(chestPopup->txt_Coin->text(), "+585");
  ExpectLabelsInside(chestPopup->gameObject());
}

}  // namespace
