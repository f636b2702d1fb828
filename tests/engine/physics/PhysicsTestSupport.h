#pragma once
// Shared pieces of the physics tests: a component that writes every trigger
// callback it hears to one list, and helpers to place colliders.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"

namespace physics_test {

// "a enter b", "a stay b", "a exit b": what object a heard about b's collider.
inline std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

struct TriggerRecorder : engine::Component {
  void OnTriggerEnter2D(engine::Collider2D& other) override { Write("enter", other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Write("stay", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Write("exit", other); }
  void Write(const char* what, engine::Collider2D& other) {
    Heard().push_back(name() + " " + what + " " + other.name());
  }
};

inline engine::CircleCollider2D* Circle(const std::string& name, engine::Vector2 at, float radius,
                                        engine::GameObject* parent = nullptr) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->transform().SetPosition(at);
  g->AddComponent<TriggerRecorder>();
  auto* c = g->AddComponent<engine::CircleCollider2D>();
  c->radius = radius;
  return c;
}

inline engine::BoxCollider2D* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->transform().SetPosition(at);
  g->AddComponent<TriggerRecorder>();
  auto* c = g->AddComponent<engine::BoxCollider2D>();
  c->size = size;
  return c;
}

using Lines = std::vector<std::string>;

}  // namespace physics_test
