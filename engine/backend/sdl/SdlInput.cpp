/*
 * Translates SDL's mouse and finger events into the engine's pointers, in screen pixels from the
 * bottom-left corner. The left button doubles as a finger, and its id comes from the same pool as
 * the real ones. SetSize must give the current sizes before events are handled, since positions
 * are scaled by them. Handle remembers where each pointer was last seen, so that CancelAll can end
 * them all without an event.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

#include "engine/core/Input.h"

namespace engine {
namespace {

int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Other buttons are dropped by Handle.
    default: return -1;
  }
}

TouchType TypeOf(SDL_TouchID device) {
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
  return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE
             ? TouchType::Indirect
             : TouchType::Direct;
}

}  // namespace

void SdlInput::SetSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // Kept at 1 or more because MousePoint divides by them.
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
}

// SDL gives the mouse in window points from the top. In a 540 x 960 window with a 1080 x 1920
// drawable, (100, 200) becomes (200, 1520).
Vector2 SdlInput::MousePoint(int x, int y) const {
  const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
  return {static_cast<float>(x) * sx, static_cast<float>(pixelHeight_) - static_cast<float>(y) * sy};
}

// SDL gives fingers as fractions from 0 to 1, so the window's size plays no part: (0.25, 0.25) on
// 1080 x 1920 is (270, 1440).
Vector2 SdlInput::FingerPoint(float x, float y) const {
  return {x * static_cast<float>(pixelWidth_), (1 - y) * static_cast<float>(pixelHeight_)};
}

// The lowest id not in use: with 0 and 2 held, the next is 1. An idle mouse has -1 and blocks
// none.
int SdlInput::FreeId() const {
  int id = 0;
  auto taken = [this](int candidate) {
    return candidate == mouseFinger_ ||
           std::any_of(fingers_.begin(), fingers_.end(), [candidate](const auto& kv) { return kv.second == candidate; });
  };
  while (taken(id)) ++id;
  return id;
}

void SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events out of touches; taking them would report one touch twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = ButtonIndex(e.button.button);
      if (button < 0) break;
      mouseAt_ = MousePoint(e.button.x, e.button.y);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down) {
        Input::MouseButtonDown(button, mouseAt_);
      } else {
        Input::MouseButtonUp(button, mouseAt_);
      }
      if (button != 0) break;
      // After CancelAll the mouse has no finger, so a late release of the button ends no pointer a
      // second time.
      if (down && mouseFinger_ < 0) {
        mouseFinger_ = FreeId();
        Input::PointerDown(mouseFinger_, mouseAt_);
      } else if (!down && mouseFinger_ >= 0) {
        Input::PointerUp(mouseFinger_, mouseAt_);
        mouseFinger_ = -1;
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouseAt_ = MousePoint(e.motion.x, e.motion.y);
      Input::MouseMove(mouseAt_);
      if (mouseFinger_ >= 0) Input::PointerMove(mouseFinger_, mouseAt_);
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // Natural scrolling arrives with its sign reversed; this undoes it.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::MouseScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_FINGERDOWN: {
      // The reverse case: touches that SDL makes out of the mouse, which is already handled above.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      const FingerKey key{e.tfinger.touchId, e.tfinger.fingerId};
      // A second press of a finger already down would otherwise take a new id and leave the first
      // one held.
      if (fingers_.count(key)) break;
      const int id = FreeId();
      fingers_[key] = id;
      lastPositions_[key] = FingerPoint(e.tfinger.x, e.tfinger.y);
      Input::PointerDown(id, lastPositions_[key], TypeOf(e.tfinger.touchId), e.tfinger.pressure);
      break;
    }
    case SDL_FINGERMOTION:
      // Fingers not in the table, such as those dropped by CancelAll, are ignored until they press
      // again.
      if (auto it = fingers_.find({e.tfinger.touchId, e.tfinger.fingerId}); it != fingers_.end()) {
        lastPositions_[it->first] = FingerPoint(e.tfinger.x, e.tfinger.y);
        Input::PointerMove(it->second, lastPositions_[it->first]);
      }
      break;
    case SDL_FINGERUP:
      if (auto it = fingers_.find({e.tfinger.touchId, e.tfinger.fingerId}); it != fingers_.end()) {
        Input::PointerUp(it->second, FingerPoint(e.tfinger.x, e.tfinger.y));
        // The key is read through the iterator, so this erase must precede the next.
        lastPositions_.erase(it->first);
        fingers_.erase(it);
      }
      break;
    default:
      break;
  }
}

void SdlInput::CancelAll() {
  // A cancel needs a position, and the last one seen serves.
  for (const auto& [key, id] : fingers_) Input::PointerCancel(id, lastPositions_[key]);
  fingers_.clear();
  lastPositions_.clear();
  if (mouseFinger_ >= 0) Input::PointerCancel(mouseFinger_, mouseAt_);
  mouseFinger_ = -1;
}

}  // namespace engine
