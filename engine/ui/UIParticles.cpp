/*
 * Simulates and draws short-lived particles in the element's local space. Burst adds them, and
 * Update ages each one, moves it freely or towards the target, and rebuilds the list from those
 * that stay. AppendDraws then turns the list into one quad per visible particle, with Fade setting
 * both its size and its alpha. Arrivals are counted during the pass and raised at its end.
 */
#include "engine/ui/UIParticles.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// The camera that shows `object`: its canvas's (none for an overlay, whose
// world space is the screen), or the main camera for a world object.
const Camera* ViewOf(const GameObject& object) {
  if (const Canvas* canvas = object.GetComponentInParent<Canvas>(true)) return canvas->viewCamera();
  return Camera::main();
}

}  // namespace

UIParticles::UIParticles() { SetRaycastTarget(false); }

void UIParticles::Play() {
  Burst();
  emitting_ = looping;
  sinceBurst_ = 0;
}

void UIParticles::Burst() {
  for (int i = 0; i < burstCount; ++i) {
    const float angle = Random::Range(0.0f, 360.0f) * kDeg2Rad;
    const float speed = Random::Range(minSpeed, maxSpeed);
    Particle p;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    particles_.push_back(p);
  }
}

void UIParticles::Stop() {
  emitting_ = false;
  particles_.clear();
}

bool UIParticles::TargetLocalPosition(Vector2& local) const {
  const GameObject* goal = target.get();
  if (!goal) return false;
  const Vector2 screen = RectTransformUtility::WorldToScreenPoint(ViewOf(*goal), goal->transform().position());
  const Canvas* own = canvas();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screen, own ? own->viewCamera() : nullptr,
                                                           local);
  return true;
}

// Fading starts at the turn, not at birth. With a lifetime of 1 and a flyDelay of 0.4, a free
// particle aged 0.7 is at 1 - 0.3 / 0.6 = 0.5. A lifetime no longer than the delay gives 0 from
// the turn on.
float UIParticles::Fade(const Particle& p) const {
  if (p.flying || !p.turned) return 1;
  const float span = lifetime - flyDelay;
  return span > 0 ? Clamp01(1 - (p.age - flyDelay) / span) : 0;
}

void UIParticles::Update() {
  const float dt = Time::deltaTime();
  if (emitting_) {
    sinceBurst_ += dt;
    if (emissionInterval > 0 && sinceBurst_ >= emissionInterval) {
      // The remainder is carried over to keep the rhythm: 0.52 at an interval of 0.5 leaves 0.02.
      // There is one burst at most per frame, so after a long frame the following ones catch up.
      sinceBurst_ -= emissionInterval;
      Burst();
    }
  }
  if (particles_.empty()) return;
  Vector2 goalLocal;
  const bool hasGoal = TargetLocalPosition(goalLocal);

  int arrived = 0;
  std::vector<Particle> staying;
  staying.reserve(particles_.size());
  for (Particle p : particles_) {
    p.age += dt;
    // The choice between flying and fading is made once, at the turn: a particle that turned
    // without a target stays free even if a target is set later.
    if (!p.turned && p.age >= flyDelay) {
      p.turned = true;
      p.flying = hasGoal;
      p.turnFrom = p.position;
    }
    if (!p.flying) {
      // Free flight: the burst, and the fade of a particle with no target.
      if (p.turned && p.age >= lifetime) continue;
      p.position += p.velocity * dt;
      p.velocity.y -= gravityModifier * kGravity * dt;
      staying.push_back(p);
      continue;
    }
    // Squaring u gives the slow start: with a delay of 0.4 and a duration of 0.6, age 0.7 makes u
    // 0.5 and the particle is a quarter of the way. A duration of 0 arrives in the frame of the
    // turn.
    const float u = flyDuration > 0 ? (p.age - flyDelay) / flyDuration : 1;
    if (u >= 1 || !hasGoal) {
      // Arrived, or its target went away on the way.
      if (hasGoal) ++arrived;
      continue;
    }
    p.position = Vector2::Lerp(p.turnFrom, goalLocal, u * u);
    staying.push_back(p);
  }
  // The new list is in place before anything is raised, so a handler may call Play or Stop here
  // without disturbing the loop above.
  particles_ = std::move(staying);
  for (int i = 0; i < arrived; ++i) onParticleArrived.Invoke();
}

void UIParticles::AppendDraws(const UiDrawContext& context, DrawList& out) const {
  const Affine m = transform().localToWorldMatrix();
  static constexpr Vector2 kCorners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (const Particle& p : particles_) {
    const float fade = Fade(p);
    if (fade <= 0) continue;
    const float h = size / 2 * fade;
    DrawCommand cmd;
    cmd.color = color();
    cmd.color.a *= fade;
    cmd.clip = context.clip;
    cmd.sprite = sprite;
    for (const Vector2& c : kCorners) {
      const Vector3 world = m.MultiplyPoint({p.position.x + c.x * h, p.position.y + c.y * h, 0});
      // The corners run from -1 to 1 and the texture coordinates from 0 to 1 with v turned over:
      // the upper left corner (-1, 1) gets (0, 0).
      cmd.vertices.push_back(DrawVertex{context.ToRaster(world), {(c.x + 1) / 2, (1 - c.y) / 2}});
    }
    out.commands.push_back(std::move(cmd));
  }
}

}  // namespace engine
