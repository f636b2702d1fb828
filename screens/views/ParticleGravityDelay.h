#pragma once
// Switches an interface particle effect's gravity on after a delay: before
// its first frame it waits `delay` seconds of game time (a routine of its
// own object) and then sets the particles' gravity modifier to gravityFloat.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class UIParticles;
}

class ParticleGravityDelay : public engine::Component {
 public:
  float delay = 0;
  float gravityFloat = 0;
  engine::Ref<engine::UIParticles> particleS;

 protected:
  void Start() override;

 private:
  engine::Routine SwitchGravity();
};
