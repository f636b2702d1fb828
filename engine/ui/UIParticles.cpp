#include "engine/ui/UIParticles.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

UIParticles::UIParticles() { SetRaycastTarget(false); }

void UIParticles::Play() {
  for (int i = 0; i < burstCount; ++i) {
    const float angle = Random::Range(0.0f, 360.0f) * kDeg2Rad;
    const float speed = Random::Range(minSpeed, maxSpeed);
    Particle p;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    particles_.push_back(p);
  }
}

void UIParticles::Stop() { particles_.clear(); }

void UIParticles::Update() {
  if (particles_.empty()) return;
  const float dt = Time::deltaTime();
  GameObject* goal = target.get();
  Vector2 goalLocal;
  if (goal) goalLocal = transform().InverseTransformPoint(goal->transform().position());

  int arrived = 0;
  std::vector<Particle> staying;
  staying.reserve(particles_.size());
  for (Particle p : particles_) {
    p.age += dt;
    if (p.age < flyDelay) {
      p.position += p.velocity * dt;
      p.velocity.y -= gravityModifier * kGravity * dt;
      staying.push_back(p);
      continue;
    }
    if (!p.turned) {
      p.turned = true;
      p.turnFrom = p.position;
    }
    const float u = flyDuration > 0 ? (p.age - flyDelay) / flyDuration : 1;
    if (u >= 1) {
      if (goal) ++arrived;
      continue;
    }
    p.position = Vector2::Lerp(p.turnFrom, goal ? goalLocal : p.turnFrom, u * u);
    staying.push_back(p);
  }
  particles_ = std::move(staying);
  for (int i = 0; i < arrived; ++i) onParticleArrived.Invoke();
}

void UIParticles::AppendDraws(const UiDrawContext& context, DrawList& out) const {
  const Affine m = transform().localToWorldMatrix();
  const float h = size / 2;
  static constexpr Vector2 kCorners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (const Particle& p : particles_) {
    DrawCommand cmd;
    cmd.color = color();
    cmd.clip = context.clip;
    cmd.sprite = sprite;
    for (const Vector2& c : kCorners) {
      const Vector3 world = m.MultiplyPoint({p.position.x + c.x * h, p.position.y + c.y * h, 0});
      cmd.vertices.push_back(DrawVertex{context.ToRaster(world), {(c.x + 1) / 2, (1 - c.y) / 2}});
    }
    out.commands.push_back(std::move(cmd));
  }
}

}  // namespace engine
