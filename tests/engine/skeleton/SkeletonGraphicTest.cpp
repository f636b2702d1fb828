// The interface skeleton: drawn at its rectangle's pivot inside its canvas,
// at its units-to-pixels factor, tinted by its colour, clipped by the masks
// above it, playing in frames, and transparent to the pointer by default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresenterSkeleton.h"
#include "RuntimeFixture.h"
#include "../ui/UiScene.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using presenter_test::kBodySprite;
using presenter_test::kHandSprite;
using presenter_test::ProbeData;

namespace {

// On the 1080 x 1920 screen an overlay canvas unit is one pixel; raster y
// runs down from the top.
constexpr float kScreenHeight = 1920;

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float eps = 1e-3f;
  return inner.x >= outer.x - eps && inner.y >= outer.y - eps && inner.x + inner.width <= outer.x + outer.width + eps &&
         inner.y + inner.height <= outer.y + outer.height + eps;
}

Vector2 Centre(const DrawCommand& cmd) {
  const Rect b = cmd.Bounds();
  return {b.x + b.width / 2, b.y + b.height / 2};
}

class InterfaceSkeleton : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    canvas = &ui_test::MakeCanvas("Canvas")->gameObject();
  }
  // A runner standing on the bottom middle of a box of the canvas from
  // (x, y) to (x + w, y + h), in canvas units from its bottom-left corner.
  SkeletonGraphic* AddRunner(GameObject* parent, float x, float y, float w, float h) {
    auto* object = GameObject::Create("Runner", parent);
    auto* rt = object->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x + w / 2, y});
    auto* graphic = object->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonData(ProbeData());
    return graphic;
  }
  // The box in raster pixels.
  static Rect RasterBox(float x, float y, float w, float h) { return {x, kScreenHeight - (y + h), w, h}; }
  static std::vector<DrawCommand> Commands() { return DrawListBuilder::Build().commands; }

  GameObject* canvas = nullptr;
};

TEST_F(InterfaceSkeleton, DrawsInsideItsRectangleAtItsPixelsPerUnit) {
  struct Case {
    float pixelsPerUnit;
    Vector2 body, hand;  // expected raster centres of the parts
  };
  // Box from (100, 200) to (400, 600): the skeleton's origin at (250, 200).
  const Case cases[] = {
      {100, {250, kScreenHeight - 300}, {350, kScreenHeight - 300}},
      {50, {250, kScreenHeight - 250}, {300, kScreenHeight - 250}},
  };
  SkeletonGraphic* runner = AddRunner(canvas, 100, 200, 300, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixelsPerUnit);
    runner->SetPixelsPerUnit(c.pixelsPerUnit);
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].sprite->path, kBodySprite);
    EXPECT_EQ(commands[1].sprite->path, kHandSprite);
    for (const auto& cmd : commands) EXPECT_TRUE(Inside(cmd.Bounds(), RasterBox(100, 200, 300, 400)));
    EXPECT_NEAR(Centre(commands[0]).x, c.body.x, 0.01f);
    EXPECT_NEAR(Centre(commands[0]).y, c.body.y, 0.01f);
    EXPECT_NEAR(Centre(commands[1]).x, c.hand.x, 0.01f);
    EXPECT_NEAR(Centre(commands[1]).y, c.hand.y, 0.01f);
    EXPECT_NEAR(commands[0].Bounds().height, 2 * c.pixelsPerUnit, 0.01f);
  }
}

TEST_F(InterfaceSkeleton, FollowsItsRectangleWhenTheBoxMoves) {
  SkeletonGraphic* runner = AddRunner(canvas, 100, 200, 300, 400);
  runner->rectTransform().SetAnchoredPosition({650, 1200});  // the box now spans (500, 1200) to (800, 1600)
  for (const auto& cmd : Commands()) EXPECT_TRUE(Inside(cmd.Bounds(), RasterBox(500, 1200, 300, 400)));
}

TEST_F(InterfaceSkeleton, ItsColourTintsTheSkeletonsColour) {
  SkeletonGraphic* runner = AddRunner(canvas, 100, 200, 300, 400);
  runner->SetColor({1, 0.5f, 1, 0.5f});
  runner->Skeleton().SetAlpha(0.5f);
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].color, (Color{1, 0.5f, 1, 0.25f}));
  runner->SetColor({1, 1, 1, 0});
  EXPECT_TRUE(Commands().empty());
}

TEST_F(InterfaceSkeleton, AMaskAboveClipsIt) {
  GameObject* window = ui_test::MakeBox("Window", canvas, 0, 0, 300, 300);
  window->AddComponent<RectMask2D>();
  AddRunner(window, 100, 200, 300, 400);
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 2u);
  for (const auto& cmd : commands) {
    ASSERT_TRUE(cmd.clip);
    EXPECT_EQ(*cmd.clip, RasterBox(0, 0, 300, 300));
  }
}

TEST_F(InterfaceSkeleton, PlaysInTheFrames) {
  SkeletonGraphic* runner = AddRunner(canvas, 100, 200, 300, 400);
  runner->AnimationState().SetAnimation(1, "Shift", true);
  Runtime::Current().Step(0.1f);
  EXPECT_NEAR(Centre(Commands()[0]).x, 250 + 3 * 100, 0.01f);
}

TEST_F(InterfaceSkeleton, ThePointerGoesThroughUnlessItIsARaycastTarget) {
  EventSystem* events = ui_test::MakeEventSystem();
  ui_test::MakeImage("Button", canvas, 100, 200, 300, 400);
  SkeletonGraphic* runner = AddRunner(canvas, 100, 200, 300, 400);
  auto hits = [&] {
    PointerEventData data;
    data.position = {250, 300};
    std::vector<RaycastResult> results;
    events->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const auto& r : results) names.push_back(r.gameObject->name());
    return names;
  };
  EXPECT_EQ(hits(), (std::vector<std::string>{"Button"}));
  runner->SetRaycastTarget(true);
  EXPECT_EQ(hits(), (std::vector<std::string>{"Runner", "Button"}));
}

}  // namespace
