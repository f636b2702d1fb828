#pragma once
// The caller's hold on a played motion. A handle names its tween weakly: it
// keeps nothing alive, and once the tween has finished or been killed (or
// for a default handle) every call does nothing and the queries answer false.
#include <memory>

namespace engine::glide {

namespace detail {
struct Running;
class Player;
}  // namespace detail

class Handle {
 public:
  Handle() = default;

  // Playing or paused: not yet finished or killed.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;

  // Holds the tween where it is; Resume goes on from there.
  void Pause() const;
  void Resume() const;

  // Ends the tween. With `complete`, it first goes to its end as if it had
  // played there, calling what it passes on the way and its on-complete; an
  // endless tween goes to the end of its current loop. A tween completed
  // from inside one of its own callbacks completes once that step is over.
  void Kill(bool complete = false) const;

 private:
  friend class detail::Player;
  explicit Handle(std::weak_ptr<detail::Running> running) : running_(std::move(running)) {}
  std::weak_ptr<detail::Running> running_;
};

}  // namespace engine::glide
