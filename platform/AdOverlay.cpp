/*
 * Builds the canvas that adverts are drawn on and hands out its two layers. Views and Fullscreen
 * both go through Made, which returns the kept objects while all of them are alive and builds them
 * otherwise. Fit gives a safe-area frame its place and scale, so that children can be laid out in
 * dp.
 */
#include "platform/AdOverlay.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdWidgets.h"

namespace platform {
namespace {

struct OverlayState {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> views;
  engine::Ref<engine::GameObject> fullscreen;
};

OverlayState& State() { return engine::Runtime::Current().Global<OverlayState>(); }

OverlayState& Made() {
  OverlayState& state = State();
  if (state.root && state.views && state.fullscreen) return state;
  engine::GameObject* root = engine::GameObject::Create("MediationOverlay");
  engine::GameObject::DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(AdOverlay::kSortingOrder);
  root->AddComponent<engine::GraphicRaycaster>();
  state.root = root;
  // Made before the full-screen layer, since later siblings draw on top.
  state.views = AdOverlay::MakeSafeAreaFrame("Views", root);
  state.fullscreen = &ad_widgets::Fill("Fullscreen", root)->gameObject();
  // Lays the canvas out now, because AdView::Create measures the Views rectangle straight after
  // asking for it.
  engine::Canvas::ForceUpdateCanvases();
  return state;
}

}  // namespace

void SafeAreaFrame::Fit() {
  const float k = AdOverlay::PixelsPerDp();
  const engine::Rect safe = engine::Screen::safeArea();
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  // Size is in dp and the scale brings it back to pixels: at 480 dpi k is 3, so 1080 pixels become
  // 360 units scaled by 3. The position stays in pixels, being counted in the parent's units.
  rect->SetSizeDelta({safe.width / k, safe.height / k});
  rect->SetAnchoredPosition({safe.x, safe.y});
  transform().SetLocalScale({k, k, 1});
}

float AdOverlay::PixelsPerDp() {
  const float dpi = engine::Screen::dpi();
  // A density reported as 0 gives one pixel per dp.
  return dpi > 0 ? dpi / 160.0f : 1.0f;
}

engine::GameObject& AdOverlay::Views() { return *Made().views.get(); }

engine::GameObject& AdOverlay::Fullscreen() { return *Made().fullscreen.get(); }

engine::GameObject* AdOverlay::MakeSafeAreaFrame(const char* name, engine::GameObject* parent) {
  engine::GameObject* frame = engine::GameObject::Create(name, parent);
  engine::RectTransform::Of(*frame);
  frame->AddComponent<SafeAreaFrame>();
  return frame;
}

}  // namespace platform
