/*
 * Turns the screen's safe rectangle into anchors at the end of a frame. Enabling and screen
 * changes both go through Schedule, which starts a coroutine unless one is still waiting. pending_
 * links the steps: Schedule reads it to avoid a second coroutine, and OnDisable uses it to cancel
 * the first.
 */
#include "framework/screen/KitSafeArea.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace KIT {
namespace {

bool ScreenHasNoSize() {
  if (engine::Screen::width() != 0 && engine::Screen::height() != 0) return false;
  engine::Log::Warning("Screen dimensions are zero, skipping safe area adjustment.");
  return true;
}

}  // namespace

void KitSafeArea::OnEnable() {
  screenListener_ = engine::Screen::OnChanged().Add([this] { Schedule(); });
  Schedule();
}

void KitSafeArea::OnDisable() {
  engine::Screen::OnChanged().Remove(screenListener_);
  StopCoroutine(pending_);
  // With the handle cleared, the next OnEnable can queue afresh.
  pending_.reset();
}

void KitSafeArea::Schedule() {
  if (!enable || ScreenHasNoSize()) return;
  // Several changes in one frame share the waiting coroutine, which reads the screen only when it
  // resumes and so uses the latest size.
  if (const auto running = pending_.lock(); running && !running->done()) return;
  pending_ = StartCoroutine(ApplyAtEndOfFrame());
}

engine::Routine KitSafeArea::ApplyAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  ApplySafeArea();
}

void KitSafeArea::ApplySafeArea() {
  // The screen may have gone to nothing since the application was queued.
  if (ScreenHasNoSize()) return;
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) {
    engine::Log::Error("KitSafeArea on '" + gameObject().name() + "' needs an interface rectangle");
    return;
  }
  const engine::Rect safe = engine::Screen::safeArea();
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // On a 1000x2000 screen, a safe area at (0, 100) sized 1000x1800 gives anchors (0, 0.05) and (1,
  // 0.95).
  const engine::Vector2 min{safe.x / w, safe.y / h};
  const engine::Vector2 max{(safe.x + safe.width) / w, (safe.y + safe.height) / h};
  if (std::isnan(min.x) || std::isnan(min.y) || std::isnan(max.x) || std::isnan(max.y)) {
    engine::Log::Error("Safe Area calculation resulted in NaN values!");
    return;
  }
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
}

}  // namespace KIT
