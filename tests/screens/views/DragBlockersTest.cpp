// What the board's drag sees under the pointer: a hit on a BlockUI element
// or anywhere inside a popup must be recognisable through the framework's
// blocker bases, which is all the board knows of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/ui/Image.h"
#include "framework/ui/KitGUIUtils.h"
#include "framework/ui/KitPointerBlockers.h"
#include "screens/popups/BasePopup.h"
#include "screens/views/BlockUI.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace {

using engine::HeadlessBackend;

class TestPopup : public Game::Scripts::BasePopup {};

// What the drag makes of the topmost blocking hit: "popup:<object>",
// "block:<object>", or "" when nothing blocks.
std::string Blocker() {
  std::vector<engine::RaycastResult> hits;
  KIT::KitGUIUtils::IsPointerOverUIObject(hits);
  for (const auto& hit : hits) {
    engine::GameObject* g = hit.gameObject.get();
    if (auto* popup = g->GetComponentInParent<KIT::KitPopupBlocker>()) return "popup:" + popup->gameObject().name();
    if (g->GetComponent<KIT::KitDragBlocker>()) return "block:" + g->name();
  }
  return "";
}

class DragBlockers : public uikit_test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    ui_test::MakeImage("hud", canvasObject(), 0, 0, 1080, 1920);
  }
  // A tap: the pointer stays where it was released.
  static void PointAt(engine::Vector2 p) { Tap(p); }
};

TEST_F(DragBlockers, ElementCarryingBlockUIBlocksButItsChildrenDoNot) {
  auto* blocker = ui_test::MakeImage("blocking", canvasObject(), 0, 0, 500, 500);
  blocker->gameObject().AddComponent<BlockUI>();
  ui_test::MakeImage("label", &blocker->gameObject(), 0, 0, 100, 100);
  PointAt({300, 300});
  EXPECT_EQ(Blocker(), "block:blocking");
  PointAt({50, 50});  // the label lies on top; the blocking element under it still blocks
  EXPECT_EQ(Blocker(), "block:blocking");
  PointAt({800, 800});
  EXPECT_EQ(Blocker(), "");
}

TEST_F(DragBlockers, AnythingInsideAPopupIsOverThePopup) {
  engine::GameObject* g = ui_test::MakeBox("SettingPopup", canvasObject(), 100, 100, 600, 600);
  g->AddComponent<TestPopup>();
  engine::GameObject* panel = ui_test::MakeBox("panel", g, 0, 0, 600, 600);
  ui_test::MakeImage("button", panel, 0, 0, 100, 100);
  PointAt({150, 150});
  EXPECT_EQ(Blocker(), "popup:SettingPopup");
  PointAt({900, 900});
  EXPECT_EQ(Blocker(), "");
}

}  // namespace
