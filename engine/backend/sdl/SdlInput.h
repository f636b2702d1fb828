#pragma once
// Turns SDL mouse and finger events into engine::Input pointers: the left
// mouse button is touch 0, fingers take the lowest free ids. Positions come
// in the renderer's logical pixels (y down) and go to the engine's screen
// points (y up). Mouse events that SDL makes up from touches are ignored.
#include <SDL2/SDL_events.h>

#include <map>

namespace engine {

class SdlInput {
 public:
  void Handle(const SDL_Event& event, int screenWidth, int screenHeight);

 private:
  int FingerId(SDL_FingerID finger);

  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
