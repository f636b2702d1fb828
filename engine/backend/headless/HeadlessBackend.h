#pragma once
// Runs the game without a window or sound: frames of a given length, touches,
// the mouse and time scale injected by the caller, deterministic from run to
// run. Every test and benchmark drives the game through it. The screen's
// size and safe area are whatever the caller sets through engine::Screen.
#include <functional>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class HeadlessBackend {
 public:
  static constexpr float kDefaultFrame = 1.0f / 60.0f;

  // One frame of `dt` real seconds.
  static void Step(float dt = kDefaultFrame);
  static void StepFrames(int frames, float dt = kDefaultFrame);
  // Steps frames until `seconds` of real time have passed.
  static void StepSeconds(float seconds, float dt = kDefaultFrame);
  // Steps until `done` holds (checked after each frame); false when
  // `maxFrames` ran out first.
  static bool StepUntil(const std::function<bool()>& done, int maxFrames = 100000, float dt = kDefaultFrame);

  // A touch of finger 0: press, drag and release between frames; the
  // system may cancel it instead of its release.
  static void TouchDown(Vector2 screen, int finger = 0, TouchType type = TouchType::Direct);
  static void TouchMove(Vector2 screen, int finger = 0);
  static void TouchUp(Vector2 screen, int finger = 0);
  static void TouchCancel(Vector2 screen, int finger = 0);

  // The mouse, apart from the touches: button 0 left, 1 right, 2 middle.
  static void MouseMove(Vector2 screen);
  static void MouseDown(Vector2 screen, int button = 0);
  static void MouseUp(Vector2 screen, int button = 0);
  static void MouseScroll(Vector2 delta);

  static void Pause(bool paused);
  static void Focus(bool focused);
  // The app's quit: components get OnApplicationQuit (the quit save).
  static void Quit();
};

}  // namespace engine
