/*
 * Turns the scene into one frame's commands. Build() raises the event, walks the scene roots and
 * then the kept roots depth first to collect items, sorts them, and lets the drawables append
 * their own commands in that order. The items hold plain pointers to components, so they serve
 * only within one Build().
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct Item {
  DrawOrder order;
  // Position in the walk, the last sort key: std::sort is not stable, so without it items equal in
  // all else could change places.
  int index;
  const Drawable* drawable;
};

struct BuilderState {
  Event<> willRender;
};

void Collect(const GameObject& g, std::vector<Item>& items) {
  // Returning here also skips the children, so an inactive object hides its whole subtree.
  if (!g.activeSelf()) return;
  for (const auto& c : g.components()) {
    if (!c->enabled() || c->destroyed()) continue;
    const auto* d = dynamic_cast<const Drawable*>(c.get());
    if (!d) continue;
    if (auto order = d->drawOrder()) items.push_back(Item{*order, static_cast<int>(items.size()), d});
  }
  for (int i = 0; i < g.childCount(); ++i) Collect(*g.GetChild(i), items);
}

}  // namespace

Event<>& DrawListBuilder::OnWillRender() { return Runtime::Current().Global<BuilderState>().willRender; }

DrawList DrawListBuilder::Build() {
  OnWillRender().Invoke();
  auto& rt = Runtime::Current();
  std::vector<Item> items;
  for (auto* roots : {&rt.sceneRoots(), &rt.keptRoots()}) {
    for (const auto& root : *roots) {
      if (root->activeInHierarchy()) Collect(*root, items);
    }
  }
  // Tuples compare left to right and false sorts before true, which puts the world before the
  // overlay. Overlay items get a constant depth, so scene order decides between them next.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // Farther (greater z) first among equals, so -depth ascends.
    return std::tuple(a.order.overlay, a.order.layer, a.order.order, a.order.overlay ? 0.0f : -a.order.depth, a.index) <
           std::tuple(b.order.overlay, b.order.layer, b.order.order, b.order.overlay ? 0.0f : -b.order.depth, b.index);
  });

  DrawList list;
  list.width = Screen::width();
  list.height = Screen::height();
  const Camera* camera = Camera::main();
  if (camera) list.clearColor = camera->backgroundColor();
  for (const Item& item : items) {
    if (!item.order.overlay && !camera) continue;
    item.drawable->AppendDraws(camera, list);
  }
  return list;
}

}  // namespace engine
