#pragma once
// Which time a played motion advances by.
namespace engine::glide {

enum class Clock {
  Game,  // the scaled frame time: it stands still at a time scale of 0
  Real,  // the unscaled frame time
};

}  // namespace engine::glide
