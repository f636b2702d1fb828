#pragma once
// Touches and the mouse, as the game reads them each frame.
// Backends (and tests) report changes between frames; the Input step of the
// frame turns them into what the game reads:
//  - Touches: one per finger, in the order they went down. Began in the frame
//    of the press, Moved or Stationary while held, then Ended in the frame of
//    the release, or Canceled when the system took the touch away (the
//    window lost it); the frame after, it is gone. A touch is Direct (a
//    finger on the screen) or Indirect (a trackpad that reports touches).
//  - The mouse: its own pointer, apart from the touches, with the left (0),
//    right (1) and middle (2) buttons and the scroll wheel. mousePresent()
//    tells whether the backend has reported a mouse at all.
//  - As on a phone, the first touch also stands for the mouse: while there
//    is a touch, the mouse position follows it and button 0 is pressed,
//    held and released with it.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class TouchType { Direct, Indirect, Stylus };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
  float pressure = 1;
  float altitudeAngle = 0;
  float azimuthAngle = 0;
  float radius = 0;
  float radiusVariance = 0;
};

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);

  static bool mousePresent();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // How far the wheel turned since the last frame (y up and away).
  static Vector2 mouseScrollDelta();

  // ---- fed by the backend, applied at the next Input step ----
  // Fingers, by the backend's own small ids.
  static void PointerDown(int id, Vector2 screenPosition, TouchType type = TouchType::Direct, float pressure = 1);
  static void PointerMove(int id, Vector2 screenPosition);
  static void PointerUp(int id, Vector2 screenPosition);
  static void PointerCancel(int id, Vector2 screenPosition);
  // The mouse; any of these marks the mouse present.
  static void MouseMove(Vector2 screenPosition);
  static void MouseButtonDown(int button, Vector2 screenPosition);
  static void MouseButtonUp(int button, Vector2 screenPosition);
  static void MouseScroll(Vector2 delta);
};

}  // namespace engine
