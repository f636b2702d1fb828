// The screen-adaptation components: the nearest reference shape, what each
// component sets, following a resized screen, a screen without a size, and
// the safe area.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/KitSizeConverted.h"
#include "framework/screen/KitCameraOtho.h"
#include "framework/screen/KitPositionObject.h"
#include "framework/screen/KitSafeArea.h"
#include "framework/screen/KitScaleCanvas.h"
#include "framework/screen/KitScaleObject.h"
#include "framework/screen/KitScreenShape.h"

namespace {

using engine::GameObject;
using engine::HeadlessBackend;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;
using KIT::KitSize;

class ScreenAdaptation : public testing_support::RuntimeTest {
 protected:
  // Builds `name` detached, lets `author` fill it in, then places it under
  // `parent`: its components are created with their authored values.
  static GameObject* Authored(const std::string& name, const std::function<void(GameObject&)>& author,
                              GameObject* parent = nullptr) {
    // The object stays out of the scene while author runs, and Attach comes last. With the two
    // swapped, a component would be created with its default data, and the authored entries would
    // come too late for what it sets at creation.
    auto object = GameObject::CreateDetached(name);
    author(*object);
    return GameObject::Attach(std::move(object), parent);
  }
};

// ---- the nearest shape ----

struct Entry {
  // NearestScreenShape works on a list of the caller's own entry type, here a shape with a tag.
  // The tag tells apart two entries that name the same shape.
  KitSize screen;
  int tag;
};

struct ShapeCase {
  const char* name;
  int width, height;
  std::vector<Entry> entries;
  int chosen;  // the tag of the chosen entry, -1 for none
  KIT::KitOrientation orientation = KIT::KitOrientation::Portrait;
};

class NearestShape : public ScreenAdaptation, public testing::WithParamInterface<ShapeCase> {};

TEST_P(NearestShape, IsTheEntryWhoseRatioLiesNearestToTheScreens) {
  const ShapeCase& c = GetParam();
  KIT::KitSizeConverted::SetOrientation(c.orientation);
  Screen::SetResolution(c.width, c.height);
  // The result points into c.entries, or is null when nothing was picked. The test parameter owns
  // that list, so the pointer is still good when the tag is read below.
  const Entry* entry = KIT::NearestScreenShape(c.entries);
  EXPECT_EQ(entry ? entry->tag : -1, c.chosen);
}

// The tags are the long side of each ratio, 16 for 16:9 and 4 for 4:3, so a case can name the
// entry it expects.
const std::vector<Entry> kPhoneAndTablet{{KitSize::Size_1920x1080_16x9, 16}, {KitSize::Size_2732x2048_4x3, 4}};

// The ratio is the long side over the short one. 1080 x 2340 gives 2.167, which is 0.389 from 16:9
// (1.778) and 0.833 from 4:3 (1.333), so 16:9 wins. 1080 x 1620 gives 1.5, which is 0.278 from
// 16:9 and 0.167 from 4:3, so 4:3 wins. The landscape case turns the first screen on its side and
// expects the same entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestShape,
    testing::Values(
        ShapeCase{"tall_phone_picks_16_9", 1080, 2340, kPhoneAndTablet, 16},
        ShapeCase{"ratio_1_5_picks_4_3", 1080, 1620, kPhoneAndTablet, 4},
        ShapeCase{"tablet_picks_4_3", 1536, 2048, kPhoneAndTablet, 4},
        ShapeCase{"a_shape_listed_twice_only_the_first_counts",
                  1080,
                  1920,
                  {{KitSize::Size_2732x2048_4x3, 4}, {KitSize::Size_1920x1080_16x9, 1}, {KitSize::Size_1920x1080_16x9, 2}},
                  1},
        ShapeCase{"a_tie_goes_to_the_earlier",
                  1080,
                  2340,  // 2.1666667: 19:9 and 20:9 both lie 0.0555556 away
                  {{KitSize::Size_2400x1080_20x9, 20}, {KitSize::Size_2280x1080_19x9, 19}},
                  20},
        ShapeCase{"landscape_is_matched_with_the_same_entries", 2340, 1080, kPhoneAndTablet, 16,
                  KIT::KitOrientation::Landscape},
        ShapeCase{"no_entries_no_choice", 1080, 1920, {}, -1},
        ShapeCase{"a_minimised_window_picks_nothing", 0, 0, kPhoneAndTablet, -1},
        ShapeCase{"no_height_picks_nothing", 1080, 0, kPhoneAndTablet, -1},
        ShapeCase{"no_width_picks_nothing", 0, 1920, kPhoneAndTablet, -1}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// ---- what each component sets ----

// A camera, a canvas and two objects, each with its component and the
// phone entry (16:9) and the tablet entry (4:3) set apart.
class PerAspect : public ScreenAdaptation {
 protected:
  // Call it after setting the resolution, since the components choose their entry when they are
  // created. The canvas has to be built before the panel, which is attached under it.
  void Build() {
    camera = Authored("Camera", [this](GameObject& g) {
      g.AddComponent<engine::Camera>();
      g.AddComponent<KIT::KitCameraOtho>()->allData = {{KitSize::Size_1920x1080_16x9, 6.5f},
                                                       {KitSize::Size_2732x2048_4x3, 5}};
    })->GetComponent<engine::Camera>();
    canvas = Authored("Canvas", [](GameObject& g) {
      g.AddComponent<engine::Canvas>();
      g.AddComponent<KIT::KitScaleCanvas>();  // 16:9 matches the width, 4:3 the height
    });
    panel = Authored(
        "Panel",
        [](GameObject& g) {
          // The RectTransform is there before KitPositionObject is added. With it the entry lands
          // in the anchored position; the prop below is given none, and its entry lands in the
          // local position.
          engine::RectTransform::Of(g);
          g.AddComponent<KIT::KitPositionObject>()->allData = {{KitSize::Size_1920x1080_16x9, {0, -100, 0}},
                                                               {KitSize::Size_2732x2048_4x3, {0, -40, 0}}};
        },
        canvas);
    prop = Authored("Prop", [](GameObject& g) {
      g.AddComponent<KIT::KitPositionObject>()->allData = {{KitSize::Size_1920x1080_16x9, {1, 2, 3}},
                                                           {KitSize::Size_2732x2048_4x3, {4, 5, 6}}};
      g.AddComponent<KIT::KitScaleObject>();  // 16:9 (1, 1, 1), 4:3 (0.9, 0.9, 0)
    });
  }

  struct Seen {
    float cameraSize;
    float match;
    Vector3 panelPosition;
    Vector3 propPosition;
    Vector3 propScale;
  };
  // Reads all five values at once, so the phone and the tablet check look at the same places. The
  // CanvasScaler is not added in Build: KitScaleCanvas brings it along.
  Seen Now() const {
    return {camera->orthographicSize(), canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(),
            engine::RectTransform::Of(*panel)->anchoredPosition3D(), prop->transform().localPosition(),
            prop->transform().localScale()};
  }
  void ExpectPhone(const char* when) const {
    const Seen s = Now();
    EXPECT_FLOAT_EQ(s.cameraSize, 6.5f) << when;
    EXPECT_FLOAT_EQ(s.match, 0) << when;
    EXPECT_EQ(s.panelPosition, (Vector3{0, -100, 0})) << when;
    EXPECT_EQ(s.propPosition, (Vector3{1, 2, 3})) << when;
    EXPECT_EQ(s.propScale, (Vector3{1, 1, 1})) << when;
  }
  void ExpectTablet(const char* when) const {
    const Seen s = Now();
    EXPECT_FLOAT_EQ(s.cameraSize, 5) << when;
    EXPECT_FLOAT_EQ(s.match, 1) << when;
    EXPECT_EQ(s.panelPosition, (Vector3{0, -40, 0})) << when;
    EXPECT_EQ(s.propPosition, (Vector3{4, 5, 6})) << when;
    EXPECT_EQ(s.propScale, (Vector3{0.9f, 0.9f, 0})) << when;
  }

  engine::Camera* camera = nullptr;
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  GameObject* prop = nullptr;
};

TEST_F(PerAspect, EachComponentSetsItsEntryAtCreationAndFollowsTheScreen) {
  Screen::SetResolution(1536, 2048);
  Build();
  ExpectTablet("created on a tablet");
  // No frame is stepped between this and the check, so the components have to follow within the
  // call itself. The Step after it then shows that laying out the canvases does not undo what they
  // set.
  Screen::SetResolution(1080, 2340);
  ExpectPhone("the window became a tall phone");
  HeadlessBackend::Step();
  ExpectPhone("after the canvases were laid out again");
  // A ratio of 1.5, which lies nearer to 4:3 than to 16:9, so the tablet entries come back.
  Screen::SetResolution(1080, 1620);
  ExpectTablet("the window became nearly square");
}

TEST_F(PerAspect, AScreenWithoutASizeLeavesEverythingAsItWas) {
  Screen::SetResolution(1080, 1920);
  Build();
  // Covers both sides missing and each side alone. The phone values set by Build must survive each
  // change and the frame after it. Naming std::pair once gives the loop its element type, and the
  // other braces convert to it.
  for (auto [w, h] : {std::pair{0, 0}, {1080, 0}, {0, 1920}}) {
    Screen::SetResolution(w, h);
    HeadlessBackend::Step();
    ExpectPhone((std::to_string(w) + " x " + std::to_string(h)).c_str());
  }
}

TEST_F(ScreenAdaptation, CameraAndCanvasScalerAreAddedWhenMissingAndOnlyOrthographicCamerasChange) {
  auto* otho = GameObject::Create("Camera")->AddComponent<KIT::KitCameraOtho>();
  auto* camera = otho->GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(otho->othoCamera.get(), nullptr) << "an empty list picks nothing and takes no camera yet";
  EXPECT_NE(GameObject::Create("Canvas")->AddComponent<KIT::KitScaleCanvas>()->GetComponent<engine::CanvasScaler>(),
            nullptr);

  camera->SetOrthographic(false);
  camera->SetOrthographicSize(3);
  // A lone entry is the nearest for whatever shape the screen has, so 1080 x 2400 picks it as
  // well. The size stays 3 there just because the camera is not orthographic.
  otho->allData = {{KitSize::Size_1920x1080_16x9, 8}};
  Screen::SetResolution(1080, 2400);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 3);
  camera->SetOrthographic(true);
  // The screen change makes the component choose again, and now the size 8 is written. This is
  // also the first choice made with an orthographic camera, and othoCamera is expected to be
  // filled by now.
  Screen::SetResolution(1080, 1920);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 8);
  EXPECT_EQ(otho->othoCamera.get(), camera);
}

TEST_F(ScreenAdaptation, AnObjectScaleWithNoEntriesIsOne) {
  GameObject* g = Authored("g", [](GameObject& o) {
    // Starts away from 1, so the check can tell a scale that was written from one that was left
    // alone. The clear is needed because a new KitScaleObject comes with entries of its own.
    o.transform().SetLocalScale({3, 3, 3});
    o.AddComponent<KIT::KitScaleObject>()->allData.clear();
  });
  EXPECT_EQ(g->transform().localScale(), (Vector3{1, 1, 1}));
}

// ---- the safe area ----

class SafeArea : public ScreenAdaptation {
 protected:
  // A stretched panel under an overlay canvas, with its safe area, off.
  KIT::KitSafeArea* MakePanel() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* panel = GameObject::Create("SafePanel", canvas);
    rect = engine::RectTransform::Of(*panel);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Offsets other than 0, so a test can see that the component moves the anchors and leaves
    // sizeDelta and anchoredPosition as they are.
    rect->SetSizeDelta({-20, -10});
    rect->SetAnchoredPosition({5, 0});
    auto* safe = panel->AddComponent<KIT::KitSafeArea>();
    // Switched off in the same frame it was added, before a frame end could apply it. Each test
    // then sets its screen first and decides itself when the component starts.
    safe->SetEnabled(false);
    return safe;
  }
  void ExpectAnchors(Vector2 min, Vector2 max, const std::string& what) const {
    EXPECT_NEAR(rect->anchorMin().x, min.x, 1e-6) << what;
    EXPECT_NEAR(rect->anchorMin().y, min.y, 1e-6) << what;
    EXPECT_NEAR(rect->anchorMax().x, max.x, 1e-6) << what;
    EXPECT_NEAR(rect->anchorMax().y, max.y, 1e-6) << what;
  }
  engine::RectTransform* rect = nullptr;
};

TEST_F(SafeArea, AnchorsAreTheSafeRectangleAsFractionsOfTheScreen) {
  // The rectangle is x, y, width, height, and the anchors are its edges over the screen size. In
  // the first case the bottom edge is 90 / 2340 = 0.0384615 and the top is (90 + 2160) / 2340 =
  // 0.9615385. In the third the right edge is 132 + 2076 = 2208 of 2340.
  const struct {
    int width, height;
    engine::Rect safe;
    Vector2 min, max;
  } cases[] = {
      {1080, 2340, {0, 90, 1080, 2160}, {0, 0.0384615f}, {1, 0.9615385f}},
      {1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
      {2340, 1080, {132, 0, 2076, 1017}, {132.0f / 2340, 0}, {2208.0f / 2340, 1017.0f / 1080}},
  };
  KIT::KitSafeArea* safe = MakePanel();
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
    // Off while the screen and its safe area change, so the anchors come from the enabling below
    // and the frame after it, not from following the two changes one by one.
    safe->SetEnabled(false);
    Screen::SetResolution(c.width, c.height);
    Screen::SetSafeArea(c.safe);
    safe->SetEnabled(true);
    HeadlessBackend::Step();
    ExpectAnchors(c.min, c.max, what);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{-20, -10})) << what << ": the offsets stay as authored";
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{5, 0})) << what;
  }
}

TEST_F(SafeArea, AppliesAtTheEndOfTheFrameUnlessDisabledFirst) {
  Screen::SetResolution(1080, 2340);
  Screen::SetSafeArea({0, 90, 1080, 2160});
  KIT::KitSafeArea* safe = MakePanel();
  safe->SetEnabled(true);
  ExpectAnchors({0, 0}, {1, 1}, "not before the frame ends");
  safe->SetEnabled(false);
  HeadlessBackend::Step();
  ExpectAnchors({0, 0}, {1, 1}, "disabled before the frame ended");
  // This field is a switch apart from SetEnabled: with it off, enabling the component and ending a
  // frame still leaves the anchors alone.
  safe->enable = false;
  safe->SetEnabled(true);
  HeadlessBackend::Step();
  ExpectAnchors({0, 0}, {1, 1}, "enable off");
  safe->SetEnabled(false);
  // Set while the component is disabled, so it is the enabling on the next line that brings the
  // anchors in at the end of the frame.
  safe->enable = true;
  safe->SetEnabled(true);
  HeadlessBackend::Step();
  ExpectAnchors({0, 0.0384615f}, {1, 0.9615385f}, "enabled again");
}

TEST_F(SafeArea, FollowsTheScreenWhileEnabled) {
  KIT::KitSafeArea* safe = MakePanel();
  safe->SetEnabled(true);
  HeadlessBackend::Step();
  Screen::SetResolution(1080, 2340);
  Screen::SetSafeArea({0, 90, 1080, 2160});
  HeadlessBackend::Step();
  ExpectAnchors({0, 0.0384615f}, {1, 0.9615385f}, "a notch came");
  safe->SetEnabled(false);
  // Nobody follows this change. Disabling keeps the last anchors and does not put back the
  // authored 0 and 1, which the final check would otherwise find.
  Screen::SetResolution(1080, 1920);
  HeadlessBackend::Step();
  ExpectAnchors({0, 0.0384615f}, {1, 0.9615385f}, "disabled: it stays");
}

TEST_F(SafeArea, AScreenWithoutASizeOrANumberThatIsNoneChangesNothing) {
  Screen::SetResolution(1080, 2340);
  Screen::SetSafeArea({0, 90, 1080, 2160});
  KIT::KitSafeArea* safe = MakePanel();
  safe->SetEnabled(true);
  HeadlessBackend::Step();
  // The anchors were set from a good screen before the loop, so the check compares with real
  // fractions and would notice a fall back to 0 and 1.
  for (auto [w, h] : {std::pair{0, 0}, {1080, 0}, {0, 2340}}) {
    Screen::SetResolution(w, h);
    HeadlessBackend::Step();
    ExpectAnchors({0, 0.0384615f}, {1, 0.9615385f}, std::to_string(w) + " x " + std::to_string(h));
  }
  EXPECT_TRUE(Logged("Screen dimensions are zero, skipping safe area adjustment."));

  // Enabled on a screen that then loses its size before the frame ends.
  Screen::SetResolution(1080, 1920);
  safe->SetEnabled(false);
  // Off and on again while the screen has a size, so an adjustment is waiting when the size goes
  // to 0. The size therefore has to be checked when the frame ends, not just when the component is
  // enabled.
  safe->SetEnabled(true);
  Screen::SetResolution(0, 0);
  Screen::SetSafeArea({10, 90, 1060, 2160});  // would give endless anchors
  HeadlessBackend::Step();
  ExpectAnchors({0, 0.0384615f}, {1, 0.9615385f}, "lost its size before the end of the frame");

  Screen::SetResolution(1080, 1920);
  // The screen has a proper size again, so the bad x alone must stop the change. A NaN in an
  // anchor would fail ExpectAnchors, since no comparison with NaN holds, and the old fractions
  // have to be still there.
  Screen::SetSafeArea({std::numeric_limits<float>::quiet_NaN(), 0, 1080, 1920});
  HeadlessBackend::Step();
  ExpectAnchors({0, 0.0384615f}, {1, 0.9615385f}, "not a number");
  EXPECT_TRUE(Logged("Safe Area calculation resulted in NaN values!"));
}

}  // namespace
