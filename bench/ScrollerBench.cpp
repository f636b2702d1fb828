// One headless frame of a finger dragging a scroll view of 1,000 rows: the
// input step, the drag, and the rows that scroll in and out of view.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

struct BenchRow : ScrollerCell {
  // Filled in by the row template's build function, so GetCellView can set the text without
  // searching the row's children.
  Text* label = nullptr;
};

struct BenchRows : Component, IScrollerDelegate {
  Template row;
  int GetNumberOfCells(Scroller&) override { return 1000; }
  float GetCellViewSize(Scroller&, int) override { return 150; }
  // The text is written on every call, not just when a row is built, so a view that showed another
  // row before still gets the right number.
  ScrollerCell* GetCellView(Scroller& scroller, int dataIndex, int) override {
    auto* view = scroller.GetCellView<BenchRow>(row);
    view->label->SetText("Row " + std::to_string(dataIndex));
    return view;
  }
};

// Builds the scene and presses the finger before the timed loop, so an iteration holds just one
// touch move, one step and the bookkeeping around them.
void BM_ScrollerDragFrame(benchmark::State& state) {
  Runtime::Reset();
  GameObject* es = GameObject::Create("EventSystem");
  es->AddComponent<EventSystem>();
  es->AddComponent<StandaloneInputModule>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<GraphicRaycaster>();

  GameObject* view = GameObject::Create("Scroll", canvas);
  auto* rect = view->AddComponent<RectTransform>();
  rect->SetSizeDelta({900, 1200});
  view->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  auto* scroller = view->AddComponent<Scroller>();
  auto* rows = view->AddComponent<BenchRows>();
  rows->row.name = "Row";
  rows->row.build = [](GameObject& root) {
    root.AddComponent<RectTransform>();
    auto* r = root.AddComponent<BenchRow>();
    root.AddComponent<Image>();
    GameObject* label = GameObject::Create("Label", &root);
    RectTransform::Of(*label)->SetSizeDelta({600, 80});
    r->label = label->AddComponent<Text>();
  };
  scroller->SetDelegate(rows);
  scroller->ReloadData();
  // Starts halfway down the list, which leaves room to scroll both ways, so the strokes do not run
  // into an end.
  scroller->SetScrollPosition(scroller->ScrollSize() / 2);
  Canvas::ForceUpdateCanvases();

  float y = 900;
  HeadlessBackend::TouchDown({540, y});
  HeadlessBackend::Step();
  // This first move of 20 pixels is made outside the timing, so the measured frames continue a
  // drag instead of starting one. It leaves y at 920.
  HeadlessBackend::TouchMove({540, y += 20});
  HeadlessBackend::Step();
  bool up = true;
  int frame = 0;
  double moved = 0;
  for (auto _ : state) {
    // 37 pixels a frame, back and forth over 20 frames: rows come and go.
    if (++frame % 20 == 0) up = !up;
    const float before = scroller->ScrollPosition();
    // The direction first flips on frame 20, so 19 moves take y from 920 up to 1623; after that,
    // strokes of 20 moves swing it between 1623 and 883.
    HeadlessBackend::TouchMove({540, y += up ? 37.0f : -37.0f});
    HeadlessBackend::Step();
    // Summed as absolute distances, because the signed movements of the up and down strokes would
    // cancel out.
    moved += std::abs(scroller->ScrollPosition() - before);
  }
  // The distance the list moved in a frame, to show the drag took.
  state.counters["scrolled/frame"] = benchmark::Counter(moved, benchmark::Counter::kAvgIterations);
  HeadlessBackend::TouchUp({540, y});
  HeadlessBackend::Step();
  Runtime::Reset();
}
BENCHMARK(BM_ScrollerDragFrame);

}  // namespace
