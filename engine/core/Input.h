#pragma once
// Touches and the left mouse button, as the game reads them each frame.
// Backends (and tests) report pointer changes between frames; the Input step
// of the frame turns them into touch phases: Began in the frame of the press,
// Moved or Stationary while held, Ended in the frame of the release. The left
// mouse button is touch 0.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();

  // ---- fed by the backend, applied at the next Input step ----
  static void PointerDown(int id, Vector2 screenPosition);
  static void PointerMove(int id, Vector2 screenPosition);
  static void PointerUp(int id, Vector2 screenPosition);
};

}  // namespace engine
