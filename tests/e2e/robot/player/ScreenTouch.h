#pragma once
// A finger on the headless screen: taps and drags made of touches injected
// between frames, as a person's finger gives them. Points are screen pixels
// from the bottom-left corner.
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace robot {

// The screen rectangle of an interface element, through its canvas's camera
// (or straight, on an overlay canvas).
struct ScreenRect {
  engine::Vector2 min, max;
  engine::Vector2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(engine::Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};
ScreenRect ScreenRectOf(const engine::GameObject& element);
// Where the screen shows the middle of an interface element.
engine::Vector2 ScreenCentre(const engine::GameObject& element);
// Where `camera` shows a world point.
engine::Vector2 ScreenOf(const engine::Camera& camera, engine::Vector3 world);

class Finger {
 public:
  // `frame` steps the game by one frame.
  explicit Finger(std::function<void()> frame) : frame_(std::move(frame)) {}

  // Down, a frame, up, a frame.
  void Tap(engine::Vector2 at) const;
  void Tap(const engine::GameObject& element) const { Tap(ScreenCentre(element)); }
  // Down at `from`, a frame; through the middle and onto `to`, a frame
  // each; up, a frame.
  void Drag(engine::Vector2 from, engine::Vector2 to) const;

 private:
  std::function<void()> frame_;
};

}  // namespace robot
