// One headless frame of a busy board: 200 objects, each with three behaviours
// (trivial FixedUpdate and Update) and two trigger colliders, spread so that
// some of them overlap and stay in contact; and the same frame without the
// colliders. Its floor is a plain loop that makes the same calls on the same
// components: the physics steps' fixed updates and the trigger calls of the
// contacts the engine found, then the updates.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "bench/Floor.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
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
  // While set, every trigger call is written down here.
  static inline std::vector<std::pair<Contacts*, engine::Collider2D*>>* record = nullptr;
  void OnTriggerEnter2D(engine::Collider2D& other) override { Hear(other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Hear(other); }
  void Hear(engine::Collider2D& other) {
    ++heard;
    if (record) record->emplace_back(this, &other);
  }
};

// The same spread on every run: positions from a fixed linear congruential
// sequence over a 16 x 20 area.
void BuildBoard(bool colliders) {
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
    if (!colliders) continue;
    g->AddComponent<engine::CircleCollider2D>()->radius = 0.25f;
    g->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
  }
  engine::HeadlessBackend::StepFrames(3);  // Start everything, open the contacts
}

// The floor's frame, with its own physics-step clock.
struct PlainFrame {
  std::vector<Behaviour*> behaviours;
  std::vector<std::pair<Contacts*, engine::Collider2D*>> contacts;  // of one physics step
  float accumulator = 0;

  void Step(float dt) {
    const float fixed = engine::Time::fixedDeltaTime();
    accumulator += dt;
    while (accumulator >= fixed - 1e-6f) {
      accumulator -= fixed;
      for (Behaviour* b : behaviours) b->FixedUpdate();
      for (auto& [listener, other] : contacts) listener->OnTriggerStay2D(*other);
    }
    for (Behaviour* b : behaviours) b->Update();
  }
};

void RunFrames(benchmark::State& state, float dt, bool colliders = true) {
  engine::Runtime::Reset();
  BuildBoard(colliders);
  PlainFrame plain;
  plain.behaviours = engine::GameObject::FindObjectsOfType<Behaviour>();
  Contacts::record = &plain.contacts;
  engine::HeadlessBackend::Step(engine::Time::fixedDeltaTime());  // exactly one physics step
  Contacts::record = nullptr;

  bench::AgainstFloor(state, [dt] { engine::HeadlessBackend::Step(dt); }, [&plain, dt] { plain.Step(dt); });
  int heard = 0;
  for (Contacts* c : engine::GameObject::FindObjectsOfType<Contacts>()) heard += c->heard;
  // Both the engine's calls and the floor's are counted.
  state.counters["triggers/frame"] = benchmark::Counter(heard / 2.0, benchmark::Counter::kAvgIterations);
  engine::Runtime::Reset();
}

// At 60 frames a second most frames hold one physics step and some none.
void BM_HeadlessFrame(benchmark::State& state) { RunFrames(state, engine::HeadlessBackend::kDefaultFrame); }
BENCHMARK(BM_HeadlessFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A frame as long as the physics step: exactly one step, every frame.
void BM_HeadlessFrameWithPhysicsStep(benchmark::State& state) { RunFrames(state, 0.02f); }
BENCHMARK(BM_HeadlessFrameWithPhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame loop alone: no colliders, so no physics world work.
void BM_HeadlessFrameWithoutColliders(benchmark::State& state) {
  RunFrames(state, engine::HeadlessBackend::kDefaultFrame, false);
}
BENCHMARK(BM_HeadlessFrameWithoutColliders)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
