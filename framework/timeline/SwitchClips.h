#pragma once
// Clips that act once per play: switching an object on or off, and raising
// an authored event.
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "framework/timeline/BaseBehaviour.h"
#include "framework/timeline/General.h"

namespace KIT::Timeline {

// Sets its target's object to `active` at the first step that reaches the
// clip; after Stop it switches nothing until the next start.
class Active : public BaseBehaviour<engine::Transform> {
 public:
  bool active = false;
  bool Changed = false;

  void Reset() override {}

 protected:
  void OnStart(bool reverse) override { Changed = false; }
  void OnProgress(float progress) override;
  void OnStop() override { Changed = true; }
};

// Raises clipEvent at the first step that reaches the clip, with or without
// a target.
class Event : public BaseBehaviour<General> {
 public:
  engine::Event<> clipEvent;
  bool hasPlayer = false;

  void Reset() override {}

 protected:
  void OnStart(bool reverse) override { hasPlayer = false; }
  void OnProgress(float progress) override;
  void OnStop() override {}
};

}  // namespace KIT::Timeline
