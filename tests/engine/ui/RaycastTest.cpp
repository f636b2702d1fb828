/*
 * Checks which elements a raycast at a screen point returns and in what order. HitsAt reduces the
 * results to object names, so each expectation reads as a list from the topmost element down. The
 * scenes vary activity, sorting order, render mode, masks and scale, with points given in pixels
 * from the bottom-left corner. The last test goes through touch input and stepped frames instead,
 * because it asks the event system about the current pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "UiScene.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;

namespace {

class Raycast : public testing_support::RuntimeTest {
 protected:
  // Only the position is filled in. The names keep the order RaycastAll gave them, with no sorting
  // here, so a wrong order fails the comparison.
  std::vector<std::string> HitsAt(Vector2 point) {
    PointerEventData data;
    data.position = point;
    std::vector<RaycastResult> hits;
    es->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name());
    return names;
  }
  void SetUp() override {
    RuntimeTest::SetUp();
    es = ui_test::MakeEventSystem();
  }
  EventSystem* es = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(Raycast, OverlappingElementsComeTopFirstAndIgnoredOnesAreLeftOut) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* root = &canvas->gameObject();
  MakeImage("back", root, 100, 100, 400, 400);
  Image* front = MakeImage("front", root, 300, 300, 400, 400);
  Image* glass = MakeImage("glass", root, 0, 0, 1080, 1920);
  // The glass spans the whole screen and comes last among its siblings, so as a target it would
  // show up in all the lists below.
  glass->SetRaycastTarget(false);
  MakeImage("child", &front->gameObject(), 0, 0, 50, 50);  // drawn after its parent

  // The point lies in back (100 to 500), in front (300 to 700) and in child, which starts at
  // front's corner and reaches 350.
  EXPECT_EQ(HitsAt({320, 320}), (Names{"child", "front", "back"}));
  EXPECT_EQ(HitsAt({200, 200}), (Names{"back"}));
  EXPECT_EQ(HitsAt({600, 600}), (Names{"front"}));
  EXPECT_EQ(HitsAt({900, 1500}), (Names{}));

  front->gameObject().SetActive(false);
  // The child is gone as well: it is not active while its parent is inactive.
  EXPECT_EQ(HitsAt({320, 320}), (Names{"back"}));
}

TEST_F(Raycast, CanvasSortingOrderDecidesAndCanChangeAtRunTime) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  MakeImage("onHigh", &high->gameObject(), 0, 0, 200, 200);
  MakeImage("onLow", &low->gameObject(), 0, 0, 200, 200);
  // onLow was made last and still comes second, so the canvas's sorting order outranks the order
  // of creation.
  EXPECT_EQ(HitsAt({50, 50}), (Names{"onHigh", "onLow"}));
  low->SetSortingOrder(10);
  EXPECT_EQ(HitsAt({50, 50}), (Names{"onLow", "onHigh"}));
  // Equal orders: the canvas later in the scene is on top.
  low->SetSortingOrder(5);
  EXPECT_EQ(HitsAt({50, 50}), (Names{"onHigh", "onLow"}));
}

TEST_F(Raycast, OverlayCanvasesLieAboveCameraCanvases) {
  auto* camObject = GameObject::Create("Main Camera");
  camObject->transform().SetPosition({0, 0, -10});
  Camera* cam = camObject->AddComponent<Camera>();
  cam->SetOrthographicSize(6.5f);
  // The order of 100 against the HUD's 0 is deliberate: the board still comes out below, so the
  // render mode is compared before the sorting order.
  Canvas* board = MakeCanvas("BoardCanvas", 100);
  board->SetRenderMode(RenderMode::ScreenSpaceCamera);
  board->SetWorldCamera(cam);
  Canvas* hud = MakeCanvas("Hud", 0);
  MakeImage("onBoard", &board->gameObject(), 0, 0, 1080, 1920);
  MakeImage("onHud", &hud->gameObject(), 0, 0, 200, 200);
  EXPECT_EQ(HitsAt({100, 100}), (Names{"onHud", "onBoard"}));
}

TEST_F(Raycast, MaskedOutPartsAreNotHit) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* viewport = ui_test::MakeBox("viewport", &canvas->gameObject(), 100, 100, 300, 300);
  viewport->AddComponent<RectMask2D>();
  // On the screen the content spans x from 0 to 600 while the viewport shows only 100 to 400, so
  // the points at 50 and 450 lie on the content but outside the mask.
  MakeImage("content", viewport, -100, 0, 600, 100);  // sticks out on both sides
  EXPECT_EQ(HitsAt({150, 150}), (Names{"content"}));
  EXPECT_EQ(HitsAt({50, 150}), (Names{}));
  EXPECT_EQ(HitsAt({450, 150}), (Names{}));
}

TEST_F(Raycast, CameraCanvasElementsAreFoundWhereTheCameraShowsThem) {
  auto* camObject = GameObject::Create("Main Camera");
  camObject->transform().SetPosition({0, 0, -10});
  Camera* cam = camObject->AddComponent<Camera>();
  cam->SetOrthographicSize(6.5f);
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  Image* marker = MakeImage("marker", &canvas->gameObject(), 0, 0, 100, 100);
  // With the pivot in the middle, the position set below is the marker's centre and it reaches
  // equally far to both sides.
  marker->rectTransform().SetPivot({0.5f, 0.5f});
  Canvas::ForceUpdateCanvases();
  // Placed at a world position, it is hit where that position shows.
  marker->transform().SetPosition({1.0f, 2.0f, 0});
  const Vector3 screen = cam->WorldToScreenPoint({1.0f, 2.0f, 0});
  EXPECT_EQ(HitsAt({screen.x, screen.y}), (Names{"marker"}));
  // The marker is 100 wide, so it ends 50 pixels from its centre and a point 60 pixels away misses
  // it.
  EXPECT_EQ(HitsAt({screen.x + 60, screen.y}), (Names{}));
}

// A rectangle shrunk to a line or a point (a button growing in from scale
// 0) covers nothing: it takes no tap, there or anywhere else on the screen.
TEST_F(Raycast, AFlatRectangleIsHitInItsPlaneAndAnEdgeOnOrCollapsedOneIsNot) {
  struct Case {
    const char* what;
    Vector3 scale, euler;
    // Names expected at (520, 860), which is on the plain button, and at (800, 860), well to its
    // right.
    Names atCentre, beside;
  };
  // A z scale of 0 leaves the transform without an inverse but the rectangle with its full area,
  // so it must still be hit. A zero in x or y, or a quarter turn about y, leaves no area on the
  // screen. Grown and turned, the button is 125 wide and 250 high, so x runs from 437.5 to 562.5
  // and 520 is still inside.
  const Case cases[] = {
      {"plain", {1, 1, 1}, {0, 0, 0}, {"button"}, {}},
      {"flat", {1, 1, 0}, {0, 0, 0}, {"button"}, {}},
      {"flat, grown and turned", {1.25f, 1.25f, 0}, {0, 0, 90}, {"button"}, {}},
      {"edge-on", {1, 1, 1}, {0, 90, 0}, {}, {}},
      {"shrunk to a point", {0, 0, 1}, {0, 0, 0}, {}, {}},
      {"shrunk to a flat point", {0, 0, 0}, {0, 0, 0}, {}, {}},
      {"squashed to a line", {1, 0, 1}, {0, 0, 0}, {}, {}},
  };
  Canvas* canvas = MakeCanvas("Canvas");
  Image* button = MakeImage("button", &canvas->gameObject(), 400, 800, 200, 100);
  button->rectTransform().SetPivot({0.5f, 0.5f});
  // The new pivot is the centre, so this position keeps the button over x 400 to 600 and y 800 to
  // 900.
  button->rectTransform().SetAnchoredPosition({500, 850});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    button->transform().SetLocalScale(c.scale);
    button->transform().SetLocalEulerAngles(c.euler);
    EXPECT_EQ(HitsAt({520, 860}), c.atCentre);
    EXPECT_EQ(HitsAt({800, 860}), c.beside);
  }
}

TEST_F(Raycast, PointerOverGameObjectFollowsTheFirstTouch) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("button", &canvas->gameObject(), 0, 0, 200, 200);
  Input::PointerDown(0, {100, 100});
  // The event system follows the pointer frame by frame, so each input change is stepped before
  // the question is asked.
  Runtime::Current().Step(1.0f / 60);
  EXPECT_TRUE(es->IsPointerOverGameObject());
  Input::PointerMove(0, {500, 500});
  Runtime::Current().Step(1.0f / 60);
  EXPECT_FALSE(es->IsPointerOverGameObject());
}

}  // namespace
