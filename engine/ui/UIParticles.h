#pragma once
// Interface particles: a burst of small sprites that spring out of the
// element in random directions and fall with gravity; then either fly to a
// target and raise onParticleArrived as each one gets there (the coins and
// gems that fly into the counters), or, without a target, fade out where
// they are (the sparkles of a merge or of the summon button).
//
// A particle lives in the element's local space, starting at its pivot. For
// flyDelay seconds it moves freely: a speed drawn from [minSpeed, maxSpeed]
// in a direction drawn from the full turn (engine::Random), pulled down by
// gravityModifier x kGravity local units per second squared. Then:
//  - with a live target, it flies from where it is to the target in
//    flyDuration seconds, slowly at first (ease-in), and arrives. The target
//    may be in any canvas (or a world object seen by the main camera): its
//    place is taken through the screen, from its own canvas's camera to
//    this element's, in every frame, so it is followed when it moves;
//  - without one, it goes on freely, shrinking and fading to nothing by the
//    time it is `lifetime` seconds old, and vanishes, raising nothing.
// A looping emitter bursts again every emissionInterval seconds until
// stopped. Time is the scaled frame time: the particles stand still at a
// time scale of 0.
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
  // The age at which a particle that flies to no target has faded out.
  float lifetime = 1;
  bool looping = false;
  float emissionInterval = 0.5f;

  // Once for every particle that reaches the target, after the frame's
  // particles have moved.
  Event<> onParticleArrived;

  // Emits burstCount more particles (those already out go on); a looping
  // emitter then bursts again every emissionInterval seconds.
  void Play();
  // Ends the emission and removes every particle at once; nothing is raised.
  void Stop();
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Where the target is in this element's local space, through the screen;
  // false without a live target.
  bool TargetLocalPosition(Vector2& local) const;

  void AppendDraws(const UiDrawContext& context, DrawList& out) const override;

 protected:
  void Update() override;

 private:
  struct Particle {
    Vector2 position, velocity, turnFrom;
    float age = 0;
    bool turned = false;
    bool flying = false;  // to the target; else fading where it is
  };
  void Burst();
  // 1 while a free particle is fresh, down to 0 at the end of its life.
  float Fade(const Particle& p) const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float sinceBurst_ = 0;
};

}  // namespace engine
