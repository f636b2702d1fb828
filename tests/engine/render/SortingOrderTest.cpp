/*
 * Tests the order in which sprites and canvas images reach the draw list. Each test gives its
 * sprites distinct names, and DrawnOrder builds a fresh list and reads the names back from the
 * commands, so the comparison is simply first drawn to last drawn. The fixture supplies a camera
 * at z = -10, without which world sprites are not drawn at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class Sorting : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(6.5f);
  }
  // A sprite whose draw command can be told apart by its sprite's name.
  SpriteRenderer* Add(const std::string& name, const std::string& layer, int order, float z = 0) {
    auto* g = GameObject::Create(name);
    g->transform().SetPosition({0, 0, z});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(name, 10, 10));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
  }
  std::vector<std::string> DrawnOrder() {
    std::vector<std::string> names;
    // An image without a sprite still yields a command, and the placeholder keeps it visible in
    // the comparison.
    for (const auto& cmd : DrawListBuilder::Build().commands) names.push_back(cmd.sprite ? cmd.sprite->path : "(plain)");
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(Sorting, LayersInTheirFixedOrder) {
  EXPECT_EQ(SortingLayer::layers(), (Names{"Default", "Character", "Behind_UI", "UI"}));
  // The value is the layer's position in the list above, counted from 0, and -1 marks an unknown
  // name.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Behind_UI"), 2);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nowhere"), -1);
}

TEST_F(Sorting, LayerFirstThenOrderThenDepthThenSceneOrder) {
  Add("ui", "UI", -100);
  Add("dragged", "Behind_UI", -5);
  Add("fighterFront", "Character", 270);
  Add("fighterBack", "Character", -270);
  Add("boardNear", "Default", 0, 0);
  Add("boardFar", "Default", 0, 5);
  Add("boardLater", "Default", 0, 0);
  // The layer outranks the order, so "ui" at -100 still ends up last. On the Default layer
  // boardFar is 15 from the camera and the others 10, so it is drawn first. boardNear and
  // boardLater tie on everything and keep the order they were made in.
  EXPECT_EQ(DrawnOrder(), (Names{"boardFar", "boardNear", "boardLater", "fighterBack", "fighterFront", "dragged", "ui"}));
}

TEST_F(Sorting, ChangesApplyToTheNextFrame) {
  SpriteRenderer* a = Add("a", "Character", 0);
  Add("b", "Character", 1);
  EXPECT_EQ(DrawnOrder(), (Names{"a", "b"}));
  a->SetSortingLayerName("Behind_UI");  // lifted while dragged
  // The layer now decides, although a has the lower order of the two.
  EXPECT_EQ(DrawnOrder(), (Names{"b", "a"}));
  a->SetSortingLayerName("Nowhere");  // refused: stays where it was
  EXPECT_EQ(a->sortingLayerName(), "Behind_UI");
  EXPECT_TRUE(Logged("No sorting layer named 'Nowhere'"));
  a->SetEnabled(false);
  EXPECT_EQ(DrawnOrder(), (Names{"b"}));
}

TEST_F(Sorting, CameraCanvasesSortWithTheWorldAndOverlayCanvasesDrawLast) {
  auto* hudObject = GameObject::Create("Hud");
  auto* hud = hudObject->AddComponent<Canvas>();  // overlay, drawn over everything
  auto* hudImage = GameObject::Create("hudImage", hudObject)->AddComponent<Image>();
  hudImage->SetSprite(Sprite::Create("hud", 10, 10));
  // A very low order must not pull an overlay canvas beneath the world.
  hud->SetSortingOrder(-1000);

  auto* boardUiObject = GameObject::Create("BoardUi");
  auto* boardUi = boardUiObject->AddComponent<Canvas>();
  boardUi->SetRenderMode(RenderMode::ScreenSpaceCamera);
  // Drawn through the camera, this canvas is sorted by its layer like a sprite: "UI" comes after
  // "Behind_UI", even against an order of 100 there.
  boardUi->SetWorldCamera(Camera::main());
  boardUi->SetSortingLayerName("UI");
  auto* boardImage = GameObject::Create("boardImage", boardUiObject)->AddComponent<Image>();
  boardImage->SetSprite(Sprite::Create("boardUi", 10, 10));

  Add("dragged", "Behind_UI", 100);
  Add("fighter", "Character", 0);
  EXPECT_EQ(DrawnOrder(), (Names{"fighter", "dragged", "boardUi", "hud"}));
}

TEST_F(Sorting, NoCameraNoWorldButTheOverlayStillDraws) {
  Add("fighter", "Character", 0);
  auto* hudObject = GameObject::Create("Hud");
  hudObject->AddComponent<Canvas>();
  GameObject::Create("plain", hudObject)->AddComponent<Image>();
  GameObject::Destroy(Camera::main()->gameObject().root());
  // Destroy is deferred, so the camera goes only once a frame has run.
  Runtime::Current().Step(0.01f);
  EXPECT_EQ(Camera::main(), nullptr);
  const DrawList list = DrawListBuilder::Build();
  // With no camera to supply a background colour, the list falls back to black.
  EXPECT_EQ(list.clearColor, Color::black());
  EXPECT_EQ(DrawnOrder(), (Names{"(plain)"}));
}

}  // namespace
