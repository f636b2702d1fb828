// One headless frame of a busy board: 200 objects, each with three behaviours
// (trivial FixedUpdate and Update) and two trigger colliders, spread so that
// some of them overlap and stay in contact.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

constexpr int kObjects = 200;

struct Behaviour : engine::Component {
  int ticks = 0;
  void FixedUpdate() override { ++ticks; }
  void Update() override { ++ticks; }
};

struct Contacts : engine::Component {
  int heard = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++heard; }
  void OnTriggerStay2D(engine::Collider2D&) override { ++heard; }
};

// The same spread on every run: positions from a fixed linear congruential
// sequence over a 16 x 20 area.
void BuildBoard() {
  std::uint32_t seed = 12345;
  auto next = [&seed](float range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * range;
  };
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* g = engine::GameObject::Create("fighter");
    g->transform().SetPosition({next(16) - 8, next(20) - 10});
    g->AddComponent<Behaviour>();
    g->AddComponent<Behaviour>();
    g->AddComponent<Contacts>();
    g->AddComponent<engine::CircleCollider2D>()->radius = 0.25f;
    g->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
  }
  engine::HeadlessBackend::StepFrames(3);  // Start everything, open the contacts
}

void RunFrames(benchmark::State& state, float dt) {
  engine::Runtime::Reset();
  BuildBoard();
  for (auto _ : state) engine::HeadlessBackend::Step(dt);
  int heard = 0;
  for (Contacts* c : engine::GameObject::FindObjectsOfType<Contacts>()) heard += c->heard;
  state.counters["triggers/frame"] = benchmark::Counter(heard, benchmark::Counter::kAvgIterations);
  engine::Runtime::Reset();
}

// At 60 frames a second most frames hold one physics step and some none.
void BM_HeadlessFrame(benchmark::State& state) { RunFrames(state, engine::HeadlessBackend::kDefaultFrame); }
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// A frame as long as the physics step: exactly one step, every frame.
void BM_HeadlessFrameWithPhysicsStep(benchmark::State& state) { RunFrames(state, 0.02f); }
BENCHMARK(BM_HeadlessFrameWithPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
