// One frame pass of the tween manager over 2,000 live tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenManager.h"

namespace {

constexpr int kTweens = 2000;
constexpr float kLongDuration = 1e9f;  // none ends while the benchmark runs

void BM_TweenFramePassFloatLerps(benchmark::State& state) {
  engine::Runtime::Reset();
  float sink = 0;
  for (int i = 0; i < kTweens; ++i) {
    KIT::Tween::Lerp(0.0f, static_cast<float>(i), kLongDuration, [&sink](float v) { sink += v; });
  }
  auto& manager = KIT::TweenManager::Instance();
  for (auto _ : state) {
    manager.RunPass(KIT::PlayerLoop::Frame, 0.016f);
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  engine::Runtime::Reset();
}
BENCHMARK(BM_TweenFramePassFloatLerps);

void BM_TweenFramePassPositions(benchmark::State& state) {
  engine::Runtime::Reset();
  for (int i = 0; i < kTweens; ++i) {
    engine::GameObject* object = engine::GameObject::Create("mover");
    KIT::Tween::Position(&object->transform(), engine::Vector3{1, 2, 0}, kLongDuration);
  }
  auto& manager = KIT::TweenManager::Instance();
  for (auto _ : state) manager.RunPass(KIT::PlayerLoop::Frame, 0.016f);
  state.SetItemsProcessed(state.iterations() * kTweens);
  engine::Runtime::Reset();
}
BENCHMARK(BM_TweenFramePassPositions);

}  // namespace
