/*
 * Steers a played tween through a weak reference, so once the tween is gone queries give false and
 * commands do nothing.
 */
#include "engine/tween/Handle.h"

#include "engine/tween/Player.h"

namespace engine::glide {

bool Handle::IsActive() const {
  const auto r = running_.lock();
  return r && !r->dead;
}

bool Handle::IsPlaying() const {
  const auto r = running_.lock();
  return r && !r->dead && !r->paused;
}

void Handle::Pause() const {
  if (const auto r = running_.lock()) r->paused = true;
}

void Handle::Resume() const {
  if (const auto r = running_.lock()) r->paused = false;
}

void Handle::Kill(bool complete) const {
  const auto r = running_.lock();
  if (!r || r->dead) return;
  if (complete) {
    detail::Player::Complete(*r);
  } else {
    // Only marks the tween, which makes IsActive false at once.
    r->dead = true;
  }
}

}  // namespace engine::glide
