#pragma once
// The player of a run: it keeps every running tween of the glide library
// and steps them once per frame, after the components' frame updates (the
// Update hooks of the frame loop), in the order they were played. A tween
// played during that pass is first stepped in the next frame. Finished and
// killed tweens are dropped at the end of the pass; what their callbacks
// hold is freed after the list is in order again, so a destructor may play
// or kill tweens. Made on first use as per-run state. Internal to the
// library: callers go through Motion::Play and Handle.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Clock.h"
#include "engine/tween/Handle.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace engine::glide::detail {

struct Plan;

// The state of one node of a played motion's tree.
struct Node {
  const Plan* plan = nullptr;
  float at = 0;       // the node's time last reached
  float inner = 0;    // a group: its children's time last reached
  float from[4]{};    // a property tween: its start
  long long loop = 0; // the loop `at` falls in
  int first = 0;      // a group: the index of its first child node
  bool started = false, done = false, innerStarted = false, captured = false;
};

struct Running {
  std::shared_ptr<const Plan> root;
  // Node 0 is the root, node i > 0 is parts[i - 1]; a group's children are
  // contiguous.
  Node top;
  std::vector<Node> parts;
  Node& node(int index) { return index == 0 ? top : parts[index - 1]; }
  // The links of the parts below the root (the root's are in its plan).
  std::vector<std::weak_ptr<const Object>> links;
  float elapsed = 0;
  Clock clock = Clock::Game;
  bool dead = false, paused = false, busy = false, completeAsked = false;
};

class Player {
 public:
  static Player& Current();
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  Handle Play(std::shared_ptr<const Plan> plan, Clock clock);
  // One pass: game-clock tweens advance by `gameDelta`, real-clock ones by
  // `realDelta`. The frame hook calls it; benchmarks may call it directly.
  void Step(float gameDelta, float realDelta);
  int runningCount() const { return static_cast<int>(running_.size()); }

  // Moves a tween by `delta` seconds of its clock.
  static void Advance(Running& r, float delta);
  // Puts a tween at its end (see Handle::Kill) and ends it.
  static void Complete(Running& r);

 private:
  friend class engine::Runtime;  // makes the player as per-run state
  Player();

  std::vector<std::shared_ptr<Running>> running_;
  engine::Runtime* runtime_ = nullptr;
  ListenerToken hook_ = 0;
};

}  // namespace engine::glide::detail
