/*
 * Checks which UI objects KitGUIUtils finds under the pointer. The fixture lays three overlapping
 * images on one canvas, PointAt presses a touch there and steps a frame, and the hit list is then
 * compared by name. The list starts with a stale entry, so a call that forgets to clear it fails.
 */
#include "framework/ui/KitGUIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit_test {
namespace {

using engine::HeadlessBackend;
using engine::RaycastResult;
using KIT::KitGUIUtils;

// Keeps the order of the hits, since that order is what the tests compare.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.gameObject->name());
  return names;
}

class KitGUIUtilsTest : public UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    // "panel" and "back" cover the same square, so the order of creation decides between them: the
    // later one lies on top.
    ui_test::MakeImage("panel", canvasObject(), 0, 0, 500, 500);
    ui_test::MakeImage("back", canvasObject(), 0, 0, 500, 500);
    ui_test::MakeImage("front", canvasObject(), 100, 100, 100, 100);
  }

  // Puts the first touch (and so the mouse) at `p`.
  static void PointAt(engine::Vector2 p) {
    HeadlessBackend::TouchDown(p);
    HeadlessBackend::Step();
  }

  std::vector<RaycastResult> hits{RaycastResult{}};  // not empty: each call must clear it
};

TEST_F(KitGUIUtilsTest, HitsUnderThePointerComeTopmostFirst) {
  PointAt({150, 150});
  KitGUIUtils::IsPointerOverUIObject(hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"front", "back", "panel"}));
  EXPECT_TRUE(KitGUIUtils::IsPointerOverUIObject());
}

TEST_F(KitGUIUtilsTest, NothingUnderThePointerLeavesTheListEmpty) {
  // Beyond the 500 x 500 images on both axes.
  PointAt({900, 1500});
  KitGUIUtils::IsPointerOverUIObject(hits);
  EXPECT_TRUE(hits.empty());
  EXPECT_FALSE(KitGUIUtils::IsPointerOverUIObject());
}

TEST_F(KitGUIUtilsTest, WithoutEventSystemThereAreNoHits) {
  PointAt({150, 150});
  // Deactivating its object leaves no current event system, although the images are still under
  // the touch.
  engine::EventSystem::current()->gameObject().SetActive(false);
  KitGUIUtils::IsPointerOverUIObject(hits);
  EXPECT_TRUE(hits.empty());
  EXPECT_FALSE(KitGUIUtils::IsPointerOverUIObject());
}

TEST_F(KitGUIUtilsTest, OneRaycasterSeesOnlyItsOwnCanvas) {
  engine::Canvas* top = ui_test::MakeCanvas("Top", 5);
  ui_test::MakeImage("popup", &top->gameObject(), 0, 0, 300, 300);
  PointAt({150, 150});
  auto* raycaster = top->gameObject().GetComponent<engine::GraphicRaycaster>();
  // All three images of the other canvas also lie under (150, 150), yet they are not reported.
  EXPECT_TRUE(KitGUIUtils::IsPointerOverUIObject(raycaster, hits));
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"popup"}));
  HeadlessBackend::TouchUp({150, 150});
  HeadlessBackend::Step();
  // Without a touch the mouse position counts: it stays where the touch left it.
  EXPECT_TRUE(KitGUIUtils::IsPointerOverUIObject(raycaster, hits));
  // A null raycaster is allowed: it answers false and still clears the hits left by the call
  // before.
  EXPECT_FALSE(KitGUIUtils::IsPointerOverUIObject(nullptr, hits));
  EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace uikit_test
