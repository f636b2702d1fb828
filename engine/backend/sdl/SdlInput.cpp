#include "engine/backend/sdl/SdlInput.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

#include "engine/core/Input.h"

namespace engine {

int SdlInput::FingerId(SDL_FingerID finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& kv) { return kv.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

void SdlInput::Handle(const SDL_Event& e, int w, int h) {
  auto mouse = [h](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(h - y)}; };
  auto finger = [w, h](float x, float y) { return Vector2{x * w, (1 - y) * h}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        Input::PointerDown(0, mouse(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        Input::PointerUp(0, mouse(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) Input::PointerMove(0, mouse(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      Input::PointerDown(FingerId(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (fingers_.count(e.tfinger.fingerId)) {
        Input::PointerMove(fingers_[e.tfinger.fingerId], finger(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERUP:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
        Input::PointerUp(it->second, finger(e.tfinger.x, e.tfinger.y));
        fingers_.erase(it);
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
