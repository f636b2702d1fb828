/*
 * Fits root canvases to the screen or to their camera and emits the draws of their graphics.
 * UpdateRoot sets the size, position and scale during layout; AppendDraws later visits the
 * graphics and narrows each one's clip by its masks. Render mode, camera and scale factor are read
 * from the topmost canvas, so a nested canvas follows its root in these, while drawOrder takes
 * layer and order from the canvas itself.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// An unset first rectangle means no clipping yet. Sizes stop at zero, so rectangles that don't
// meet give an empty result: spans 0 to 10 and 20 to 30 give x0 = 20, x1 = 10 and width 0.
std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void Canvas::Awake() {
  RectTransform::Of(gameObject());
  // Lays the canvases out before every frame from now on.
  ForceUpdateCanvases();
}

void Canvas::SetSortingLayerName(const std::string& name) {
  const int value = SortingLayer::GetLayerValueFromName(name);
  // A negative value means the name is unknown. Returning before either assignment keeps the
  // stored name and value a matching pair.
  if (value < 0) {
    Log::Warning("No sorting layer named '" + name + "' (canvas '" + this->name() + "')");
    return;
  }
  sortingLayerName_ = name;
  sortingLayerValue_ = value;
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = Ref<Camera>(camera); }

bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject().parent();
  return !p || !p->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Climbs to the very top without stopping at the first canvas found, so the outermost one wins;
  // with none above, the canvas is its own root.
  for (const GameObject* g = gameObject().parent(); g; g = g->parent()) {
    if (auto* c = g->GetComponent<Canvas>()) root = c;
  }
  return root;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode_ == RenderMode::WorldSpace) return 1;
  const auto* scaler = root->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  return scaler->ScaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Camera* Canvas::viewCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    // May be null when no camera is set or it is gone; drawOrder and UpdateRoot then treat the
    // canvas as an overlay.
    case RenderMode::ScreenSpaceCamera: return root->worldCamera();
    case RenderMode::WorldSpace: return root->worldCamera() ? root->worldCamera() : Camera::main();
  }
  return nullptr;
}

const Canvas& Canvas::sortingCanvas() const {
  if (overrideSorting_) return *this;
  for (const GameObject* g = gameObject().parent(); g; g = g->parent()) {
    const auto* c = g->GetComponent<Canvas>();
    if (c && (c->overrideSorting_ || c->isRootCanvas())) return *c;
  }
  return *this;
}

std::optional<DrawOrder> Canvas::drawOrder() const {
  // A nested canvas without its own sorting has no place in the order, because its graphics are
  // visited in the walk of the canvas around it.
  if (!isRootCanvas() && !overrideSorting_) return std::nullopt;
  const Camera* camera = viewCamera();
  DrawOrder order;
  order.overlay = camera == nullptr;
  order.layer = sortingLayerValue_;
  order.order = sortingOrder_;
  order.depth = transform().position().z;
  return order;
}

void Canvas::AppendDraws(const Camera*, DrawList& out) const {
  UiDrawContext context;
  context.camera = viewCamera();
  context.screenHeight = Screen::height();
  ForEachGraphic(*this, [&](const Graphic& graphic, const std::vector<const RectMask2D*>& masks) {
    // Each graphic starts from a fresh copy, so the clip built for one doesn't narrow the next.
    UiDrawContext c = context;
    for (const RectMask2D* mask : masks) c.clip = Intersect(c.clip, mask->RasterRect(context.camera, context.screenHeight));
    // An unset clip means no masks and draws in full; a set but empty one leaves nothing to show.
    if (c.clip && (c.clip->width <= 0 || c.clip->height <= 0)) return;
    graphic.AppendDraws(c, out);
  });
}

void Canvas::UpdateRoot() {
  if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float scale = scaleFactor();
  // Scale divides the size below, so zero must not get through; the canvas then keeps its last
  // layout.
  if (w <= 0 || h <= 0 || scale <= 0) return;
  RectTransform* rt = RectTransform::Of(gameObject());
  // The size is in canvas units: a 1080 by 1920 screen at scale 0.5 gives 2160 by 3840, which the
  // local scale brings back to the screen's size.
  rt->SetSizeDelta({w / scale, h / scale});
  Transform& t = transform();
  t.SetEulerAngles({0, 0, 0});
  if (const Camera* camera = viewCamera()) {
    // World units per canvas unit: with 0.01 units per pixel and 2 pixels per canvas unit, k is
    // 0.02.
    const float k = camera->unitsPerPixel() * scale;
    const Vector3 eye = camera->transform().position();
    t.SetPosition({eye.x, eye.y, eye.z + planeDistance_});
    t.SetLocalScale({k, k, k});
  } else {
    t.SetPosition({w / 2, h / 2, 0});
    t.SetLocalScale({scale, scale, scale});
  }
}

}  // namespace engine
