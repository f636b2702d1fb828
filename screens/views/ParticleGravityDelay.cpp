/*
 * Runs a single routine that waits, then writes the gravity only if the particles are still there.
 */
#include "screens/views/ParticleGravityDelay.h"

#include "engine/ui/UIParticles.h"

void ParticleGravityDelay::Start() { StartCoroutine(SwitchGravity()); }

engine::Routine ParticleGravityDelay::SwitchGravity() {
  co_await engine::WaitForSeconds(delay);
  if (engine::UIParticles* particles = particleS.get()) particles->gravityModifier = gravityFloat;
}
