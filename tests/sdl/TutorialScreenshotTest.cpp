// The tutorial's hand over the main scene, drawn through the offscreen
// surface at 1080 x 1920: pointing at the start button (level 1), at the
// masked range button (level 2), and dragging with its arrow up the board
// (level 2) and across it between two equal fighters (level 3). Each frame
// is written to tutorial_*.png. The checks look where a player looks: the
// hand and the arrow are drawn in front of the board, and the hand does not
// cover the middle of what it points at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Artifacts.h"
#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "content/hud/MainHud.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/KitTime.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"
#include "platform/ServiceSettings.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/TutorialPopup.h"

namespace {

using namespace engine;
using GameData = KIT::Template::Scripts::GameData;
using LevelCellData = GameData::LevelCellData;

constexpr float kFrame = 1.0f / 60;
constexpr int kWidth = 1080, kHeight = 1920;

using testing_support::ArtifactsDir;

class TutorialScreenshot : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Random::InitState(5);
    Screen::SetResolution(kWidth, kHeight);
    platform::ServiceSettings::Current().analytics.dependencyStatus = "Missing";
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));
  }

  // The scene at `level` with the player's fighters of `cells`, stepped
  // until the tutorial's hand is up.
  void Start(int level, std::vector<LevelCellData> cells) {
    GameData record = GameData::CreateGameData();
    record.level = level;
    record.characters = std::move(cells);
    record.lastTimeClaimedFreeDailyReward = KIT::KitTime::NowUnixTime();
    GameData::Save(record);
    GameData::Load();
    Content::BuildSceneEventSystem();
    board = Content::BuildMainBoard();
    scene = Content::BuildMainHud(board);
    hand = scene.controller->tutorialPopup.get();
    ASSERT_NE(hand, nullptr);
    for (int i = 0; i < 600 && !hand->IsShowing(); ++i) Step();
    ASSERT_TRUE(hand->IsShowing());
  }

  DrawList Snapshot(const std::string& name) {
    Canvas::ForceUpdateCanvases();
    DrawList list = DrawListBuilder::Build();
    SdlOffscreen surface(kWidth, kHeight);
    EXPECT_TRUE(surface.ok());
    surface.Draw(list);
    EXPECT_TRUE(surface.SavePng(ArtifactsDir() / ("tutorial_" + name + ".png")));
    return list;
  }

  // An interface object's rectangle in raster pixels (y down).
  Rect ScreenRect(const GameObject& object) const {
    Vector3 corners[4];
    object.GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    const Camera* camera = canvas ? canvas->viewCamera() : nullptr;
    const Vector3 a = camera ? camera->WorldToScreenPoint(corners[0]) : corners[0];
    const Vector3 b = camera ? camera->WorldToScreenPoint(corners[2]) : corners[2];
    return {a.x, kHeight - b.y, b.x - a.x, b.y - a.y};
  }
  Vector2 ScreenPoint(Vector3 world) const {
    const Vector3 p = board.camera->WorldToScreenPoint(world);
    return {p.x, kHeight - p.y};
  }
  static bool Inside(const Rect& r, Vector2 p) {
    return p.x > r.x && p.x < r.x + r.width && p.y > r.y && p.y < r.y + r.height;
  }
  // Where in the draw order the picture of `object` is drawn; -1 when not.
  static int DrawnIndex(const DrawList& list, const GameObject& object) {
    const auto* image = object.GetComponent<Image>();
    for (size_t i = 0; i < list.commands.size(); ++i) {
      const DrawCommand& cmd = list.commands[i];
      if (image && cmd.kind == DrawCommand::Kind::Shape && cmd.sprite == image->sprite()) return static_cast<int>(i);
    }
    return -1;
  }
  static int LastDrawnOf(const DrawList& list, const std::string& prefix) {
    int last = -1;
    for (size_t i = 0; i < list.commands.size(); ++i) {
      const DrawCommand& cmd = list.commands[i];
      if (cmd.kind == DrawCommand::Kind::Shape && cmd.sprite && cmd.sprite->path.rfind(prefix, 0) == 0) {
        last = static_cast<int>(i);
      }
    }
    return last;
  }

  // The hand is drawn after the board's fighters and pictures, and leaves
  // the middle of `target` (a screen point) free.
  void ExpectHandClearOf(const DrawList& frame, Vector2 target) {
    const GameObject& picture = hand->handImg->gameObject();
    const int handAt = DrawnIndex(frame, picture);
    ASSERT_GE(handAt, 0) << "the hand is drawn";
    EXPECT_GT(handAt, LastDrawnOf(frame, "Character")) << "in front of the fighters";
    EXPECT_FALSE(Inside(ScreenRect(picture), target)) << "the hand covers what it points at";
  }

  static void Step() { Runtime::Current().Step(kFrame); }
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) Step();
  }

  Content::MainBoard board;
  Content::MainHud scene;
  Game::Scripts::TutorialPopup* hand = nullptr;
};

TEST_F(TutorialScreenshot, PointsAtTheStartButton) {
  Start(1, {{2, 0, 100}});
  Seconds(0.2f);
  const DrawList frame = Snapshot("point_start");
  const Rect button = ScreenRect(scene.controller->btn_start->gameObject());
  ExpectHandClearOf(frame, {button.x + button.width / 2, button.y + button.height / 2});
  EXPECT_TRUE(Inside(button, ScreenPoint(hand->pivot->transform().position())))
      << "the fingertip is on the button";
}

TEST_F(TutorialScreenshot, PointsAtTheMaskedRangeButton) {
  Start(2, {{2, 0, 100}});
  Seconds(0.2f);
  ASSERT_TRUE(hand->mask_tut2->activeInHierarchy());
  const DrawList frame = Snapshot("point_buy_masked");
  const Rect button = ScreenRect(scene.controller->btn_range->gameObject());
  ExpectHandClearOf(frame, {button.x + button.width / 2, button.y + button.height / 2});
  EXPECT_TRUE(Inside(ScreenRect(hand->maskHole->gameObject()), {button.x + button.width / 2, button.y + button.height / 2}))
      << "the button shows through the mask's hole";
}

struct DragShot {
  const char* name;
  int level;
  std::vector<LevelCellData> board;
  int fromX, fromY;  // the cell the hand presses on
};

class TutorialDragShot : public TutorialScreenshot, public testing::WithParamInterface<DragShot> {};

// At the end of the slide: the arrow filled, the hand at the goal.
TEST_P(TutorialDragShot, DragsWithItsArrowOverTheBoard) {
  const DragShot& c = GetParam();
  if (c.level == 2) GameData::SetEnableTutorialBuyMoveCharacter(false);
  if (c.level == 3) GameData::SetEnableTutorialBuyMergeCharacter(false);
  Start(c.level, c.board);
  Seconds(Game::Scripts::TutorialPopup::PRESS_SECONDS + Game::Scripts::TutorialPopup::MOVE_SECONDS * 0.99f);
  ASSERT_TRUE(hand->arrow->gameObject().activeInHierarchy());
  const DrawList frame = Snapshot(c.name);
  EXPECT_GT(DrawnIndex(frame, hand->arrow->gameObject()), LastDrawnOf(frame, "Character")) << "the arrow is drawn";
  Vector3 from;
  board.manager->FindPosition(c.fromX, c.fromY, from);
  ExpectHandClearOf(frame, ScreenPoint(from));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialDragShot,
    testing::Values(DragShot{"drag_up", 2, {{2, 0, 100}, {0, 0, 1}}, 2, 0},
                    DragShot{"drag_merge", 3, {{1, 1, 100}, {3, 1, 100}, {0, 0, 1}}, 3, 1}),
    [](const testing::TestParamInfo<DragShot>& info) { return std::string(info.param.name); });

}  // namespace
