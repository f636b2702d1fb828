#pragma once
// Interface particles: a burst of small sprites that spring out of the
// element in random directions, fall with gravity, then fly to a target and
// raise onParticleArrived as each one gets there (the coins and gems that
// fly into the counters).
//
// A particle lives in the element's local space, starting at its pivot. For
// flyDelay seconds it moves freely: a speed drawn from [minSpeed, maxSpeed]
// in a direction drawn from the full turn (engine::Random), pulled down by
// gravityModifier x kGravity local units per second squared. It then flies
// from where it is to the target's current position in flyDuration seconds,
// slowly at first (ease-in), and arrives. Without a live target it simply
// vanishes at that moment, raising nothing. Time is the scaled frame time:
// the particles stand still at a time scale of 0.
//
// The particles never take the pointer (not a raycast target). Each is drawn
// as a square of `size` local units, the sprite (or a plain square without
// one) tinted by the graphic's colour.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class UIParticles : public Graphic {
 public:
  // 9.81 world units at 100 canvas units each.
  static constexpr float kGravity = 981;

  UIParticles();

  std::shared_ptr<const Sprite> sprite;
  int burstCount = 10;
  float size = 48;
  float minSpeed = 200, maxSpeed = 500;
  float gravityModifier = 0;
  float flyDelay = 0.4f;
  float flyDuration = 0.6f;
  Ref<GameObject> target;

  // Once for every particle that reaches the target, after the frame's
  // particles have moved.
  Event<> onParticleArrived;

  // Emits burstCount more particles; those already flying go on.
  void Play();
  // Removes every particle at once; nothing is raised.
  void Stop();
  bool isPlaying() const { return !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void AppendDraws(const UiDrawContext& context, DrawList& out) const override;

 protected:
  void Update() override;

 private:
  struct Particle {
    Vector2 position, velocity, turnFrom;
    float age = 0;
    bool turned = false;
  };
  std::vector<Particle> particles_;
};

}  // namespace engine
