#pragma once
// One clip of a KitTimeline: its target, its window of time on the player's
// clock and the behaviour it plays.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/timeline/BaseBehaviour.h"

namespace KIT::Timeline {

class ClipData {
 public:
  bool foldout = true;                      // shown unfolded in the editor
  engine::Ref<engine::Component> instance;  // any component of the target's object
  std::string type;                         // the behaviour's type name, for the editor
  float start = 0;
  float end = 0;
  std::shared_ptr<BaseBehaviour<>> behaviour;

  float Start() const { return start; }
  float End() const { return end; }
  BaseBehaviour<>* Behaviour() const { return behaviour.get(); }

  void Startup(bool reverse);
  // Executes the behaviour when the step from previousTime to currentTime
  // meets the clip's window, at currentTime held inside the window: a step
  // that passes over the whole window still leaves the clip at its end
  // (forwards) or its start (backwards). A clip of no length is at 1 from its
  // start time on and at 0 before it.
  void Update(float previousTime, float currentTime);
  void Shutdown();
  void Reset();
};

}  // namespace KIT::Timeline
