// The recycling scroll view: which rows have views as it scrolls, how few
// views it makes, reload, the ends, and the glide after a drag.
#include "engine/ui/Scroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RuntimeFixture.h"
#include "UiScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::HeadlessBackend;
using engine::Scroller;
using engine::ScrollerCell;

// A row view that remembers the row it was filled for.
struct Row : ScrollerCell {
  int shows = -1;
};

// The delegate: `count` rows of `height`.
struct Rows : engine::Component, engine::IScrollerDelegate {
  int count = 60;
  float height = 150;
  const engine::Template* row = nullptr;

  int GetNumberOfCells(Scroller&) override { return count; }
  float GetCellViewSize(Scroller&, int) override { return height; }
  ScrollerCell* GetCellView(Scroller& scroller, int dataIndex, int) override {
    Row* view = scroller.GetCellView<Row>(*row);
    if (view) view->shows = dataIndex;
    return view;
  }
};

// The viewport covers x 90..990 and y 400..1400 of a 1080 x 1920 screen.
class ScrollerTest : public testing_support::RuntimeTest {
 protected:
  static constexpr float kViewport = 1000;

  void SetUp() override {
    RuntimeTest::SetUp();
    ui_test::MakeEventSystem();
    auto* canvas = ui_test::MakeCanvas("Canvas");
    auto* g = ui_test::MakeBox("Scroll", &canvas->gameObject(), 90, 400, 900, kViewport);
    g->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});  // takes the pointer between rows
    scroller = g->AddComponent<Scroller>();
    rows = g->AddComponent<Rows>();
    rowTemplate.name = "Row";
    rowTemplate.build = [this](engine::GameObject& root) {
      ++built;
      root.AddComponent<engine::RectTransform>();
      root.AddComponent<Row>();
      root.AddComponent<engine::Image>();
    };
    rows->row = &rowTemplate;
    scroller->SetDelegate(rows);
    scroller->ReloadData();
  }

  // The rows that have views, in order.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    engine::GameObject& content = scroller->content()->gameObject();
    for (int i = 0; i < content.childCount(); ++i) {
      engine::GameObject* child = content.GetChild(i);
      if (!child->activeSelf()) continue;
      const auto* row = child->GetComponent<Row>();
      if (!row) {
        ADD_FAILURE() << "a shown child that is no row";
        continue;
      }
      EXPECT_EQ(row->shows, row->dataIndex);  // filled for the row it stands for
      shown.push_back(row->dataIndex);
    }
    std::sort(shown.begin(), shown.end());
    return shown;
  }

  // Screen height of a row's top edge.
  float RowTop(int row) const {
    engine::Vector3 corners[4];
    scroller->GetCellViewAtDataIndex(row)->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return corners[1].y;
  }

  void Drag(float fromY, float toY, int frames) {
    HeadlessBackend::TouchDown({540, fromY});
    HeadlessBackend::Step();
    HeadlessBackend::TouchMove({540, fromY + (toY > fromY ? 20.0f : -20.0f)});  // past the drag threshold
    HeadlessBackend::Step();
    for (int i = 1; i <= frames; ++i) {
      HeadlessBackend::TouchMove({540, fromY + (toY - fromY) * static_cast<float>(i) / frames});
      HeadlessBackend::Step();
    }
  }
  void Release() {
    HeadlessBackend::TouchUp({540, 0});
    HeadlessBackend::Step();
  }

  Scroller* scroller = nullptr;
  Rows* rows = nullptr;
  engine::Template rowTemplate;
  int built = 0;
};

TEST_F(ScrollerTest, OnlyTheRowsInViewHaveViewsAndNoMoreAreMadeThanFitPlusTwo) {
  const int fit = static_cast<int>(kViewport / rows->height);  // 6 whole rows
  struct Case {
    float position;
    std::vector<int> shown;
  };
  const std::vector<Case> table = {
      {0, {0, 1, 2, 3, 4, 5, 6}},                // 6 and two thirds of a row
      {50, {0, 1, 2, 3, 4, 5, 6}},               // row 6 ends at the bottom edge
      {150, {1, 2, 3, 4, 5, 6, 7}},              // row 0 just gone, row 7 cut at the bottom
      {4000, {26, 27, 28, 29, 30, 31, 32, 33}},  // parts of 26 and 33: fit + 2
      {8000, {53, 54, 55, 56, 57, 58, 59}},  // the end: 9000 - 1000
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.position);
    scroller->SetScrollPosition(c.position);
    EXPECT_EQ(Shown(), c.shown);
  }
  // Every position from the start to the end and back.
  for (float p = 0; p <= scroller->ScrollSize(); p += 37) scroller->SetScrollPosition(p);
  for (float p = scroller->ScrollSize(); p >= 0; p -= 53) scroller->SetScrollPosition(p);
  EXPECT_LE(built, fit + 2);
  EXPECT_EQ(scroller->cellViewCount(), built);
}

TEST_F(ScrollerTest, RowsStandFromTheTopWithTheirPaddingAndSpacing) {
  scroller->paddingTop = 20;
  scroller->spacing = 10;
  scroller->paddingBottom = 30;
  scroller->ReloadData();
  EXPECT_FLOAT_EQ(scroller->ScrollSize(), 20 + 60 * 150 + 59 * 10 + 30 - kViewport);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(RowTop(0), 1400 - 20);
  EXPECT_FLOAT_EQ(RowTop(1), 1400 - 20 - 160);
  scroller->SetScrollPosition(200);
  EXPECT_FLOAT_EQ(RowTop(2), 1400 - 20 - 320 + 200);
}

TEST_F(ScrollerTest, ReloadAsksAgainGoesBackToTheStartAndReusesTheViews) {
  scroller->SetScrollPosition(3000);
  const int made = built;
  rows->count = 3;
  rows->height = 200;
  scroller->ReloadData();
  EXPECT_EQ(scroller->NumberOfCells(), 3);
  EXPECT_EQ(scroller->ScrollPosition(), 0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(built, made);
  EXPECT_EQ(scroller->ScrollSize(), 0);  // a short list does not scroll
  scroller->SetScrollPosition(100);
  EXPECT_EQ(scroller->ScrollPosition(), 0);

  rows->count = 0;
  scroller->ReloadData();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ScrollerTest, ADragMovesTheListWithTheFingerAndStopsAtTheEnds) {
  Drag(600, 900, 3);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 280);  // 300 less the 20 of the threshold
  Release();
  scroller->SetScrollPosition(0);

  Drag(1200, 500, 2);  // pulling down at the start
  EXPECT_EQ(scroller->ScrollPosition(), 0);
  Release();

  scroller->SetScrollPosition(7900);
  Drag(500, 1300, 4);  // pushing up past the end
  EXPECT_EQ(scroller->ScrollPosition(), scroller->ScrollSize());
  Release();
  EXPECT_EQ(scroller->velocity(), 0);
}

TEST_F(ScrollerTest, LetGoItGlidesOnSlowingDownAndAPressStopsIt) {
  Drag(500, 1100, 10);  // 60 pixels a frame, at 60 frames a second
  const float atRelease = scroller->ScrollPosition();
  Release();
  const float speed = scroller->velocity();
  EXPECT_GT(speed, 1000);
  HeadlessBackend::StepFrames(10);
  const float later = scroller->ScrollPosition();
  EXPECT_GT(later, atRelease);
  EXPECT_LT(scroller->velocity(), speed);
  EXPECT_GT(scroller->velocity(), 0);

  // It glides on real time, also while the game's time stands still.
  engine::Time::SetTimeScale(0);
  HeadlessBackend::StepFrames(5);
  EXPECT_GT(scroller->ScrollPosition(), later);

  HeadlessBackend::TouchDown({540, 800});
  HeadlessBackend::Step();
  const float held = scroller->ScrollPosition();
  EXPECT_EQ(scroller->velocity(), 0);
  HeadlessBackend::StepFrames(5);
  EXPECT_EQ(scroller->ScrollPosition(), held);
  Release();
}

TEST_F(ScrollerTest, AGlideComesToRestOnItsOwnOrDeadAtTheEnd) {
  Drag(500, 800, 5);
  Release();
  HeadlessBackend::StepFrames(600);
  EXPECT_EQ(scroller->velocity(), 0);
  const float rest = scroller->ScrollPosition();
  HeadlessBackend::StepFrames(10);
  EXPECT_EQ(scroller->ScrollPosition(), rest);

  scroller->SetScrollPosition(7800);
  Drag(500, 1100, 5);
  Release();
  HeadlessBackend::StepFrames(60);
  EXPECT_EQ(scroller->ScrollPosition(), scroller->ScrollSize());
  EXPECT_EQ(scroller->velocity(), 0);
}

TEST_F(ScrollerTest, TheWheelScrollsByItsSensitivity) {
  engine::PointerEventData wheel;
  wheel.scrollDelta = {0, -2};  // towards the player: down the list
  scroller->OnScroll(wheel);
  EXPECT_EQ(scroller->ScrollPosition(), 2 * scroller->scrollSensitivity);
  wheel.scrollDelta = {0, 5};
  scroller->OnScroll(wheel);
  EXPECT_EQ(scroller->ScrollPosition(), 0);
}

TEST_F(ScrollerTest, TheViewportClipsTheRowsForDrawingAndThePointer) {
  EXPECT_NE(scroller->GetComponent<engine::RectMask2D>(), nullptr);
  scroller->SetScrollPosition(75);  // row 0 is half above the viewport
  engine::Canvas::ForceUpdateCanvases();
  auto* raycaster = scroller->gameObject().GetComponentInParent<engine::GraphicRaycaster>();
  const auto rowsHit = [&](float y) {
    std::vector<engine::RaycastResult> results;
    engine::PointerEventData data;
    data.position = {540, y};
    raycaster->Raycast(data, results);
    return std::count_if(results.begin(), results.end(),
                         [](const engine::RaycastResult& r) { return r.gameObject->GetComponent<Row>() != nullptr; });
  };
  EXPECT_EQ(rowsHit(1380), 1);  // the visible half of row 0
  EXPECT_EQ(rowsHit(1430), 0);  // its hidden half
}

TEST_F(ScrollerTest, ARowTemplateWithoutACellIsLoggedAndShowsNothing) {
  engine::Template plain;
  plain.name = "Plain";
  rows->row = &plain;
  scroller->ReloadData();
  EXPECT_TRUE(Logged("has no ScrollerCell"));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ScrollerTest, WithoutALiveDelegateTheListIsEmpty) {
  engine::GameObject::Destroy(rows);
  HeadlessBackend::Step();
  scroller->ReloadData();
  EXPECT_EQ(scroller->NumberOfCells(), 0);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
