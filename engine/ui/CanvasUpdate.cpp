// The layout pass of the canvases, run before each frame is drawn.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Parents come before children, so a nested group works inside a rectangle its parent group has
// already placed. An inactive object ends its whole branch.
void ApplyLayoutGroups(GameObject& g) {
  if (!g.activeSelf()) return;
  if (auto* group = g.GetComponent<HorizontalLayoutGroup>(); group && group->enabled()) group->ApplyLayout();
  for (int i = 0; i < g.childCount(); ++i) ApplyLayoutGroups(*g.GetChild(i));
}

}  // namespace

// The constructor adds the per-frame layout hook, so the hook comes with the runtime's global
// instance, which Install requests.
struct CanvasUpdater {
  CanvasUpdater() {
    DrawListBuilder::OnWillRender().Add([] { Canvas::ForceUpdateCanvases(); });
  }
  static void Install() { Runtime::Current().Global<CanvasUpdater>(); }
};

void Canvas::ForceUpdateCanvases() {
  CanvasUpdater::Install();
  for (Canvas* canvas : GameObject::FindObjectsOfType<Canvas>()) {
    if (!canvas->enabled() || !canvas->isRootCanvas()) continue;
    // The order matters: the root takes its size from the screen first, then the rectangles below
    // can follow it, then groups place their children.
    canvas->UpdateRoot();
    RectTransform::Of(canvas->gameObject())->Refresh();
    ApplyLayoutGroups(canvas->gameObject());
  }
}

}  // namespace engine
