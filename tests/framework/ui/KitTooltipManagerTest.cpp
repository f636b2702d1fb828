/*
 * Runs KitTooltipManager against the game clock and checks when messages are accepted, how long
 * they stay and how their items return to the pool. SetUp fills the manager's fields while its
 * object is inactive, activates it and steps one frame, after which Show can be used. StepTo moves
 * time on in quarter seconds, and Shown reads the visible texts straight from the children of
 * `parent`. The throttle and the display time both follow game time, so tests must step frames to
 * see either change.
 */
#include "framework/ui/KitTooltipManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/KitPool.h"
#include "framework/ui/KitTooltip.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit_test {
namespace {

using engine::HeadlessBackend;
using engine::Time;
using KIT::KitTooltip;
using KIT::KitTooltipManager;

// A tooltip item: a KitTooltip on the root and its label as a child.
std::shared_ptr<const engine::Template> TooltipTemplate() {
  // `build` fills an empty root for each item made from the template. The KitTooltip must know its
  // label, because Shown reads the text through it.
  auto t = std::make_shared<engine::Template>();
  t->name = "Tooltip";
  t->build = [](engine::GameObject& root) {
    engine::RectTransform::Of(root);
    auto* item = root.AddComponent<KitTooltip>();
    item->txtTooltip = engine::GameObject::Create("label", &root)->AddComponent<engine::Text>();
  };
  return t;
}

class KitTooltipManagerTest : public UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    parent = ui_test::MakeBox("Tooltips", canvasObject(), 0, 0, 1080, 1920);
    engine::GameObject* g = engine::GameObject::Create("TooltipManager");
    // Kept inactive until canvas, parent and template are in place, so the manager does not wake
    // up with empty fields.
    g->SetActive(false);
    manager = g->AddComponent<KitTooltipManager>();
    manager->canvas = canvas;
    manager->parent = parent;
    manager->kitTooltip = TooltipTemplate();
    g->SetActive(true);
    HeadlessBackend::Step(kFrame);  // the start step makes the pool
  }

  static constexpr float kFrame = 0.25f;  // exact in binary, so game times are exact

  // Steps frames until the game time is `t`.
  static void StepTo(float t) {
    while (Time::time() < t) HeadlessBackend::Step(kFrame);
  }

  // The texts of the tooltips shown now, in the order they were placed.
  std::vector<std::string> Shown() const {
    // Skips inactive children, so an item that is hidden but still attached does not count as
    // shown.
    std::vector<std::string> texts;
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::GameObject* item = parent->GetChild(i);
      if (item->activeSelf()) texts.push_back(item->GetComponent<KitTooltip>()->txtTooltip->text());
    }
    return texts;
  }

  engine::GameObject* parent = nullptr;
  KitTooltipManager* manager = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(KitTooltipManagerTest, AcceptsAtMostOneMessagePerSecondOfGameTime) {
  StepTo(10.0f);
  manager->Show("a");
  StepTo(10.5f);
  // Half a second after "a" is too soon. Had this attempt restarted the throttle, "c" at 11.0
  // would also come only 0.5 s later and be dropped.
  manager->Show("b");  // ignored, and the throttle does not move
  EXPECT_EQ(Shown(), (Texts{"a"}));
  StepTo(11.0f);
  manager->Show("c");
  EXPECT_EQ(Shown(), (Texts{"a", "c"}));
}

TEST_F(KitTooltipManagerTest, MessageShowsForThreeSecondsOrItsOwnDuration) {
  StepTo(1.0f);
  manager->Show("three");
  StepTo(2.0f);
  // Ends at 2.0 + 1.5 = 3.5, before the older message, which runs from 1.0 to 4.0. Both leave in
  // the very frame that reaches their end.
  manager->Show("half", 1.5f);
  StepTo(3.25f);
  EXPECT_EQ(Shown(), (Texts{"three", "half"}));
  StepTo(3.5f);
  EXPECT_EQ(Shown(), (Texts{"three"}));
  StepTo(3.75f);
  EXPECT_EQ(Shown(), (Texts{"three"}));
  StepTo(4.0f);
  EXPECT_EQ(Shown(), (Texts{}));
}

TEST_F(KitTooltipManagerTest, ThrottleAndDisplayStandStillAtTimeScaleZero) {
  manager->Show("a");
  Time::SetTimeScale(0);
  // Forty frames of 0.25 s are 10 real seconds, more than both the throttle and the display time,
  // yet no game time passes.
  HeadlessBackend::StepFrames(40, kFrame);
  manager->Show("b");
  EXPECT_EQ(Shown(), (Texts{"a"}));
  Time::SetTimeScale(1);
  StepTo(Time::time() + 3);
  EXPECT_EQ(Shown(), (Texts{}));
}

TEST_F(KitTooltipManagerTest, ItemIsLaidOutAsAFullWidthBandAboveTheMiddle) {
  manager->Show("a");
  engine::GameObject* item = parent->GetChild(0);
  auto* rect = item->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0.5f}));
  EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 0.5f}));
  EXPECT_EQ(rect->pivot(), (engine::Vector2{0.5f, 0.5f}));
  // The anchors lie at half the parent's height, so the band is centred 150 above the middle.
  EXPECT_EQ(rect->anchoredPosition3D(), (engine::Vector3{0, 150, 0}));
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{0, 100}));
  EXPECT_EQ(item->transform().localScale(), (engine::Vector3{1, 1, 1}));
  // The anchors span the full width and sizeDelta adds 0, so the item is as wide as its parent.
  EXPECT_EQ(rect->rect().width, 1080);
}

TEST_F(KitTooltipManagerTest, ItemsComeBackToThePoolAndAreReused) {
  manager->Show("a");
  engine::GameObject* first = parent->GetChild(0);
  StepTo(Time::time() + 3);
  EXPECT_FALSE(first->activeSelf());
  // A returned item is taken out of the parent as well as deactivated, so GetChild(0) below is the
  // newly shown one.
  EXPECT_EQ(parent->childCount(), 0);
  manager->Show("b");
  EXPECT_EQ(parent->GetChild(0), first);
  EXPECT_EQ(manager->currentItem.get(), first->GetComponent<KitTooltip>());
}

TEST_F(KitTooltipManagerTest, ForceHideGivesTheCurrentItemBack) {
  manager->ForceHideCurrentToolTip();  // no item: nothing
  manager->Show("a");
  engine::GameObject* item = parent->GetChild(0);
  manager->ForceHideCurrentToolTip();
  EXPECT_EQ(Shown(), (Texts{}));
  EXPECT_EQ(manager->currentItem.get(), nullptr);
  // Hiding "a" does not lift the throttle: its second must still pass before "b" is accepted.
  StepTo(Time::time() + 1);
  manager->Show("b");
  EXPECT_EQ(parent->GetChild(0), item);
  EXPECT_EQ(Shown(), (Texts{"b"}));
  StepTo(Time::time() + 3);  // the old show routine ended with the hide
  EXPECT_EQ(Shown(), (Texts{}));
}

TEST_F(KitTooltipManagerTest, ManagerIsTheInstanceAndSurvivesSceneLoads) {
  EXPECT_EQ(KitTooltipManager::Instance(), manager);
  EXPECT_TRUE(manager->gameObject().keptAcrossLoads());
  engine::GameObject::Destroy(&manager->gameObject());
  // The destruction takes effect during this frame, and the static instance must be null
  // afterwards instead of pointing at the dead manager.
  HeadlessBackend::Step();
  EXPECT_EQ(KitTooltipManager::Instance(), nullptr);
}

TEST_F(KitTooltipManagerTest, CanvasThatLostItsCameraGetsTheMainCameraBack) {
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  StepTo(Time::time() + 1.75f);
  // The camera is put back by a check that runs at intervals, not in every frame: nothing after
  // 1.75 s, done after 1.75 + 0.25 = 2 s.
  EXPECT_EQ(canvas->worldCamera(), nullptr);
  StepTo(Time::time() + 0.25f);
  EXPECT_EQ(canvas->worldCamera(), camera);
}

TEST_F(KitTooltipManagerTest, ManagerWithoutTemplateLogsAndShowsNothing) {
  // Removed after the start step, so Show has to notice the missing template by itself.
  manager->kitTooltip.reset();
  manager->Show("a");
  EXPECT_TRUE(Logged("no tooltip template"));
  EXPECT_EQ(parent->childCount(), 0);
}

}  // namespace
}  // namespace uikit_test
