/*
 * Finds where interface elements and world points appear on the screen, and plays taps and drags
 * there as injected touches. Positions are read after a canvas layout that is shared by all
 * queries of one frame. Gestures step the game themselves through the frame callback, so positions
 * measured before one may be out of date after it.
 */
#include "ScreenTouch.h"

#include <algorithm>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace robot {

using engine::HeadlessBackend;

engine::Vector2 ScreenOf(const engine::Camera& camera, engine::Vector3 world) {
  const engine::Vector3 screen = camera.WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

namespace {

// The canvases laid out as they stand now, once a frame (between frames
// nothing moves but what the robot's own touches move, a frame later).
void LayOutOncePerFrame() {
  static int laidOut = -1;
  if (laidOut == engine::Time::frameCount()) return;
  laidOut = engine::Time::frameCount();
  engine::Canvas::ForceUpdateCanvases();
}

}  // namespace

ScreenRect ScreenRectOf(const engine::GameObject& element) {
  LayOutOncePerFrame();
  engine::Vector3 corners[4];
  element.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
  const engine::Canvas* canvas = element.GetComponentInParent<engine::Canvas>(true);
  const engine::Camera* camera = canvas ? canvas->viewCamera() : nullptr;
  auto onScreen = [camera](engine::Vector3 world) {
    return camera ? ScreenOf(*camera, world) : engine::Vector2{world.x, world.y};
  };
  // Two opposite corners are enough for the rectangle. Taking the minimum and maximum on each axis
  // keeps min below max even if the element is mirrored, which Contains relies on.
  const engine::Vector2 a = onScreen(corners[0]), b = onScreen(corners[2]);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

engine::Vector2 ScreenCentre(const engine::GameObject& element) { return ScreenRectOf(element).Centre(); }

void Finger::Tap(engine::Vector2 at) const {
  HeadlessBackend::TouchDown(at);
  frame_();
  HeadlessBackend::TouchUp(at);
  frame_();
}

// Takes four frames, with each touch state given a frame of its own. A drag from (0,0) to (100,40)
// passes through (50,20) and is released at its end point.
void Finger::Drag(engine::Vector2 from, engine::Vector2 to) const {
  HeadlessBackend::TouchDown(from);
  frame_();
  HeadlessBackend::TouchMove((from + to) * 0.5f);
  frame_();
  HeadlessBackend::TouchMove(to);
  frame_();
  HeadlessBackend::TouchUp(to);
  frame_();
}

}  // namespace robot
