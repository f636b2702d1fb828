// One pass of the glide interface tweens over 2,000 live tweens.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Glide.h"
#include "engine/tween/Player.h"

namespace {

namespace glide = engine::glide;

constexpr int kTweens = 2000;
constexpr float kLongDuration = 1e6f;  // none ends while the benchmark runs

void RunPasses(benchmark::State& state) {
  auto& player = glide::detail::Player::Current();
  for (auto _ : state) player.Step(0.016f, 0.016f);
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_GlidePassFloats(benchmark::State& state) {
  engine::Runtime::Reset();
  float sink = 0;
  for (int i = 0; i < kTweens; ++i) {
    glide::Float(0, static_cast<float>(i), kLongDuration, [&sink](float v) { sink += v; }).Play();
  }
  RunPasses(state);
  benchmark::DoNotOptimize(sink);
  engine::Runtime::Reset();
}
BENCHMARK(BM_GlidePassFloats);

void BM_GlidePassMoves(benchmark::State& state) {
  engine::Runtime::Reset();
  for (int i = 0; i < kTweens; ++i) {
    engine::GameObject* object = engine::GameObject::Create("mover");
    glide::LocalMove(object->transform(), {1, 2, 0}, kLongDuration).Play();
  }
  RunPasses(state);
  engine::Runtime::Reset();
}
BENCHMARK(BM_GlidePassMoves);

// A bounce-like sequence of two scales and a call on each of 2,000 objects,
// looping back and forth.
void BM_GlidePassSequences(benchmark::State& state) {
  engine::Runtime::Reset();
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform& t = engine::GameObject::Create("button")->transform();
    glide::Sequence s;
    s.Append(glide::Scale(t, 0.8f, 0.08f));
    s.Append(glide::Scale(t, 1, 0.15f));
    s.AppendCallback([] {});
    s.Loop(glide::kEndless, glide::LoopType::YoYo).Play();
  }
  RunPasses(state);
  engine::Runtime::Reset();
}
BENCHMARK(BM_GlidePassSequences);

}  // namespace
