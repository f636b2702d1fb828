/*
 * Runs the tweens of a rectangle's position, anchors, pivot and size on a real component and reads
 * the property back between steps. A table holds the plain cases, each with its value before,
 * halfway and at the end, and one test plays them in turn. The other tests cover what the table
 * cannot show: a second writer on the same property, an overshooting curve, a component removed in
 * mid-tween, and a tween tied to the physics step. Time moves just when a test asks for a frame or
 * physics pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Tween.h"
#include "tests/framework/tween/TweenFixture.h"

namespace tween_test {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using KIT::Ease;
using KIT::PlayerLoop;
using KIT::Tween;
using KIT::TweenCore;

class RectTweenTest : public TweenFixture {
 protected:
  // A rectangle inside a 400 x 200 parent, at anchored position (10, 20) with
  // depth 5, anchors (0.2, 0.3)-(0.6, 0.7), pivot (0.5, 0.5), size delta
  // (40, 60).
  RectTransform& MakeRect() {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
    engine::GameObject* child = engine::GameObject::Create("rect", parent);
    // The pivot is not set here; 0.5, 0.5 is what a new component has, and the pivot cases count
    // on it.
    RectTransform* rect = child->AddComponent<RectTransform>();
    rect->SetAnchorMin({0.2f, 0.3f});
    rect->SetAnchorMax({0.6f, 0.7f});
    rect->SetSizeDelta({40, 60});
    rect->SetAnchoredPosition3D({10, 20, 5});
    return *rect;
  }
};

void ExpectVector(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// One rectangle tween: how it starts, which property it reads, and the value
// before the first step, after half the duration and at the end.
struct RectCase {
  std::string name;
  // Hands back the tween's handle, so the test can attach its completion callback before the first
  // step.
  std::function<TweenCore(RectTransform*)> start;
  std::function<Vector3(const RectTransform&)> read;
  Vector3 before, half, end;
};

// The "to" cases start from the values of MakeRect, the "from" cases from the first value they
// pass. The "before" column shows MakeRect's values for both, as a start value is not written
// until the first step. AnchoredPosition3DY from 0 to 8 thus reads 20, then 4, then 8. No case
// sets an ease, so the midpoints also require the default curve to be halfway at half time.
std::vector<RectCase> RectCases() {
  auto pos3 = [](const RectTransform& r) { return r.anchoredPosition3D(); };
  // Two-part properties are widened with z = 0, which is why their rows show 0 although the
  // rectangle's depth is 5.
  auto pos = [](const RectTransform& r) { return Vector3(r.anchoredPosition()); };
  auto amin = [](const RectTransform& r) { return Vector3(r.anchorMin()); };
  auto amax = [](const RectTransform& r) { return Vector3(r.anchorMax()); };
  auto pivot = [](const RectTransform& r) { return Vector3(r.pivot()); };
  auto size = [](const RectTransform& r) { return Vector3(r.sizeDelta()); };
  return {
      {"AnchoredPosition3D to", [](RectTransform* r) { return Tween::AnchoredPosition3D(r, Vector3{30, 40, 7}, 1); },
       pos3, {10, 20, 5}, {20, 30, 6}, {30, 40, 7}},
      {"AnchoredPosition3D from",
       [](RectTransform* r) { return Tween::AnchoredPosition3D(r, Vector3{0, 0, 0}, Vector3{2, 4, 6}, 1); }, pos3,
       {10, 20, 5}, {1, 2, 3}, {2, 4, 6}},
      {"AnchoredPosition3DX to", [](RectTransform* r) { return Tween::AnchoredPosition3DX(r, 30, 1); }, pos3,
       {10, 20, 5}, {20, 20, 5}, {30, 20, 5}},
      {"AnchoredPosition3DY from", [](RectTransform* r) { return Tween::AnchoredPosition3DY(r, 0, 8, 1); }, pos3,
       {10, 20, 5}, {10, 4, 5}, {10, 8, 5}},
      {"AnchoredPosition3DZ to", [](RectTransform* r) { return Tween::AnchoredPosition3DZ(r, -5, 1); }, pos3,
       {10, 20, 5}, {10, 20, 0}, {10, 20, -5}},
      {"AnchoredPosition to", [](RectTransform* r) { return Tween::AnchoredPosition(r, Vector2{-10, 0}, 1); }, pos,
       {10, 20, 0}, {0, 10, 0}, {-10, 0, 0}},
      {"AnchoredPosition from",
       [](RectTransform* r) { return Tween::AnchoredPosition(r, Vector2{0, 0}, Vector2{4, 8}, 1); }, pos,
       {10, 20, 0}, {2, 4, 0}, {4, 8, 0}},
      {"AnchoredPositionX from", [](RectTransform* r) { return Tween::AnchoredPositionX(r, 0, 50, 1); }, pos,
       {10, 20, 0}, {25, 20, 0}, {50, 20, 0}},
      {"AnchoredPositionY to", [](RectTransform* r) { return Tween::AnchoredPositionY(r, 150, 1); }, pos,
       {10, 20, 0}, {10, 85, 0}, {10, 150, 0}},
      {"AnchorMin to", [](RectTransform* r) { return Tween::AnchorMin(r, Vector2{0, 0.5f}, 1); }, amin,
       {0.2f, 0.3f, 0}, {0.1f, 0.4f, 0}, {0, 0.5f, 0}},
      {"AnchorMin from", [](RectTransform* r) { return Tween::AnchorMin(r, Vector2{0, 0}, Vector2{0.4f, 0.2f}, 1); },
       amin, {0.2f, 0.3f, 0}, {0.2f, 0.1f, 0}, {0.4f, 0.2f, 0}},
      {"AnchorMax to", [](RectTransform* r) { return Tween::AnchorMax(r, Vector2{1, 0.5f}, 1); }, amax,
       {0.6f, 0.7f, 0}, {0.8f, 0.6f, 0}, {1, 0.5f, 0}},
      {"AnchorMax from", [](RectTransform* r) { return Tween::AnchorMax(r, Vector2{1, 1}, Vector2{0.8f, 0.6f}, 1); },
       amax, {0.6f, 0.7f, 0}, {0.9f, 0.8f, 0}, {0.8f, 0.6f, 0}},
      {"Pivot to", [](RectTransform* r) { return Tween::Pivot(r, Vector2{0, 1}, 1); }, pivot, {0.5f, 0.5f, 0},
       {0.25f, 0.75f, 0}, {0, 1, 0}},
      {"Pivot from", [](RectTransform* r) { return Tween::Pivot(r, Vector2{1, 0}, Vector2{0, 0}, 1); }, pivot,
       {0.5f, 0.5f, 0}, {0.5f, 0, 0}, {0, 0, 0}},
      {"PivotX to", [](RectTransform* r) { return Tween::PivotX(r, 1, 1); }, pivot, {0.5f, 0.5f, 0},
       {0.75f, 0.5f, 0}, {1, 0.5f, 0}},
      {"PivotY from", [](RectTransform* r) { return Tween::PivotY(r, 0, 0.2f, 1); }, pivot, {0.5f, 0.5f, 0},
       {0.5f, 0.1f, 0}, {0.5f, 0.2f, 0}},
      {"SizeDelta to", [](RectTransform* r) { return Tween::SizeDelta(r, Vector2{0, 100}, 1); }, size, {40, 60, 0},
       {20, 80, 0}, {0, 100, 0}},
      {"SizeDelta from", [](RectTransform* r) { return Tween::SizeDelta(r, Vector2{0, 0}, Vector2{10, 20}, 1); },
       size, {40, 60, 0}, {5, 10, 0}, {10, 20, 0}},
      {"SizeDeltaX from", [](RectTransform* r) { return Tween::SizeDeltaX(r, 0, 100, 1); }, size, {40, 60, 0},
       {50, 60, 0}, {100, 60, 0}},
      {"SizeDeltaY to", [](RectTransform* r) { return Tween::SizeDeltaY(r, 0, 1); }, size, {40, 60, 0},
       {40, 30, 0}, {40, 0, 0}},
  };
}

TEST_F(RectTweenTest, RectangleTweensWriteTheirPropertyFromStartToEnd) {
  for (const RectCase& c : RectCases()) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh runtime, so no object or tween of the case before is left. It has to
    // come before MakeRect, whose objects belong to the new runtime.
    engine::Runtime::Reset();
    RectTransform& rect = MakeRect();
    ExpectVector(c.read(rect), c.before);
    CallLog log;
    c.start(&rect).OnComplete(log.Complete());
    ExpectVector(c.read(rect), c.before);  // nothing written before the first step
    FramePass(0.5f);
    ExpectVector(c.read(rect), c.half);
    FramePass(0.5f);
    ExpectVector(c.read(rect), c.end);
    // Exactly one completion call, even though the tween was stepped twice.
    EXPECT_EQ(log.lines, (Lines{"c"}));
  }
}

// An axis tween writes both parts of the size, the other one with the value it had at the start.
// The 999 set between the frames is therefore overwritten with 60, so code that changes the height
// while such a tween runs loses its change.
TEST_F(RectTweenTest, AxisTweenHoldsTheOtherAxisAgainstOtherWriters) {
  RectTransform& rect = MakeRect();
  Tween::SizeDeltaX(&rect, 100, 1);
  FramePass(0.5f);
  rect.SetSizeDelta({rect.sizeDelta().x, 999});
  FramePass(0.5f);
  EXPECT_EQ(rect.sizeDelta(), (Vector2{100, 60}));
}

// At 0.75 EaseOutBack is at about 1.064, which would put x near 106.4. The tween has to limit the
// fraction to the end of the segment, so x is exactly 100.
TEST_F(RectTweenTest, RectangleTweenStaysOnTheSegmentWhateverTheCurve) {
  RectTransform& rect = MakeRect();
  Tween::AnchoredPosition(&rect, Vector2{0, 0}, Vector2{100, 0}, 1).Ease(Ease::EaseOutBack);
  FramePass(0.75f);
  EXPECT_EQ(rect.anchoredPosition().x, 100.0f);
}

TEST_F(RectTweenTest, TweenOnARemovedRectangleWritesNothingAndEnds) {
  // The rectangle goes while its object stays: the tween must not write
  // through the removed component.
  RectTransform& rect = MakeRect();
  // Taken while the rectangle still exists, because the reference to the rectangle must not be
  // used after the removal.
  engine::GameObject& object = rect.gameObject();
  CallLog log;
  TweenCore h = Tween::AnchoredPositionX(&rect, 500, 1).OnComplete(log.Complete());
  Tween::Wait(5, nullptr);  // keeps slot 1 taken
  FramePass(0.25f);
  // Noted after the first quarter second, so the movement already made is part of the value and
  // any later write would show.
  const Vector3 placed = object.transform().localPosition();
  engine::GameObject::Destroy(&rect);
  engine::Runtime::Current().Step(0);  // the destroy lands at the end of the frame
  FramePass(1);
  // A tween that loses its target ends without calling its completion callback, so callers cannot
  // rely on that callback for clean-up.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(object.transform().localPosition(), placed);
  // The new tween gets the index of the ended one, which shows that its slot was given back. The
  // five-second wait is still running after 1.25 seconds and keeps its own slot.
  EXPECT_EQ(Tween::Wait(1, nullptr).Index, h.Index);
}

TEST_F(RectTweenTest, RectangleTweenInThePhysicsStepMovesOnlyInPhysicsSteps) {
  RectTransform& rect = MakeRect();
  Tween::AnchoredPositionY(&rect, 20, 40, 0.1f, PlayerLoop::PhysicsStep);
  FramePass(0.05f);
  EXPECT_EQ(rect.anchoredPosition().y, 20.0f);
  PhysicsPass(0.02f);
  EXPECT_NEAR(rect.anchoredPosition().y, 24.0f, 1e-3);
}

}  // namespace
}  // namespace tween_test
