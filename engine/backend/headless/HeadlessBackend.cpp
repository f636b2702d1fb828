/*
 * Drives the current runtime by hand: the stepping calls all end in one runtime step per frame,
 * and the input and app events are handed straight to Input and the runtime. Nothing is kept here,
 * so whatever a test sees lives in those two.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"

namespace engine {

void HeadlessBackend::Step(float dt) { Runtime::Current().Step(dt); }

void HeadlessBackend::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void HeadlessBackend::StepSeconds(float seconds, float dt) {
  // The microsecond taken off keeps rounding in the summed frame times from costing one frame more
  // than asked.
  const double end = Runtime::Current().clock().realtime + seconds - 1e-6;
  while (Runtime::Current().clock().realtime < end) Step(dt);
}

bool HeadlessBackend::StepUntil(const std::function<bool()>& done, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step(dt);
  }
  // The last frame may have met the condition; with maxFrames at 0 this is the one check made.
  return done();
}

void HeadlessBackend::TouchDown(Vector2 s, int finger, TouchType type) { Input::PointerDown(finger, s, type); }
void HeadlessBackend::TouchMove(Vector2 s, int finger) { Input::PointerMove(finger, s); }
void HeadlessBackend::TouchUp(Vector2 s, int finger) { Input::PointerUp(finger, s); }
void HeadlessBackend::TouchCancel(Vector2 s, int finger) { Input::PointerCancel(finger, s); }

void HeadlessBackend::MouseMove(Vector2 s) { Input::MouseMove(s); }
void HeadlessBackend::MouseDown(Vector2 s, int button) { Input::MouseButtonDown(button, s); }
void HeadlessBackend::MouseUp(Vector2 s, int button) { Input::MouseButtonUp(button, s); }
void HeadlessBackend::MouseScroll(Vector2 delta) { Input::MouseScroll(delta); }

void HeadlessBackend::Pause(bool paused) { Runtime::Current().SendApplicationPause(paused); }
void HeadlessBackend::Focus(bool focused) { Runtime::Current().SendApplicationFocus(focused); }
void HeadlessBackend::Quit() { Runtime::Current().SendApplicationQuit(); }

}  // namespace engine
