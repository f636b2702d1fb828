#pragma once
// Turns SDL mouse and finger events into engine::Input. Fingers take the
// lowest free small ids; a touchpad's fingers are indirect touches. The
// mouse is the mouse (left, right and middle buttons, the wheel), and, as the
// window stands for a phone's screen, its left button also touches the
// screen with a finger of its own. Events that SDL makes up (mouse events
// from fingers, fingers from the mouse) are ignored. Positions come in the
// window's points (y down) and go to the engine's screen pixels (y up).
#include <SDL2/SDL_events.h>

#include <map>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

class SdlInput {
 public:
  // The window's size in points and its drawable size in pixels.
  void SetSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  void Handle(const SDL_Event& event);
  // The system took every touch away (the window lost its focus or was
  // minimised): each held one is cancelled.
  void CancelAll();

 private:
  using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;
  int FreeId() const;
  Vector2 MousePoint(int x, int y) const;
  Vector2 FingerPoint(float x, float y) const;

  std::map<FingerKey, int> fingers_;
  std::map<FingerKey, Vector2> lastPositions_;
  int mouseFinger_ = -1;  // the id of the left button's touch while held
  Vector2 mouseAt_;
  int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
};

}  // namespace engine
