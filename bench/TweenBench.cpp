// One frame pass of the tween manager over 2,000 live tweens, against its
// floor: a plain loop that steps the same 2,000 lerps (time, progress, the
// same curve, the value) and hands each value to the same place.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/Floor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/tween/EasingFunction.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenManager.h"

namespace {

constexpr int kTweens = 2000;
constexpr float kLongDuration = 1e9f;  // none ends while the benchmark runs
constexpr float kFrame = 0.016f;

// One lerp of the floor.
template <class Value>
struct PlainLerp {
  Value start, target;
  float elapsed = 0;
};

float Progress(float& elapsed) {
  elapsed += kFrame;
  const float p = elapsed / kLongDuration;
  return KIT::EasingFunction::Linear(0.0f, 1.0f, p < 1.0f ? p : 1.0f);
}

void BM_TweenFramePassFloatLerps(benchmark::State& state) {
  engine::Runtime::Reset();
  float sink = 0;
  std::vector<PlainLerp<float>> plain;
  for (int i = 0; i < kTweens; ++i) {
    KIT::Tween::Lerp(0.0f, static_cast<float>(i), kLongDuration, [&sink](float v) { sink += v; });
    plain.push_back({0.0f, static_cast<float>(i)});
  }
  auto& manager = KIT::TweenManager::Instance();
  bench::AgainstFloor(
      state, [&] { manager.RunPass(KIT::PlayerLoop::Frame, kFrame); },
      [&] {
        for (PlainLerp<float>& lerp : plain) {
          const float eased = Progress(lerp.elapsed);
          sink += lerp.start + (lerp.target - lerp.start) * eased;
        }
      });
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * kTweens);
  engine::Runtime::Reset();
}
BENCHMARK(BM_TweenFramePassFloatLerps)->UseManualTime();

void BM_TweenFramePassPositions(benchmark::State& state) {
  engine::Runtime::Reset();
  // The floor moves the same transforms along the same lines: each pass of
  // either sets every position afresh.
  std::vector<engine::Transform*> movers;
  std::vector<PlainLerp<engine::Vector3>> plain;
  for (int i = 0; i < kTweens; ++i) {
    movers.push_back(&engine::GameObject::Create("mover")->transform());
    KIT::Tween::Position(movers[i], engine::Vector3{1, 2, 0}, kLongDuration);
    plain.push_back({movers[i]->position(), engine::Vector3{1, 2, 0}});
  }
  auto& manager = KIT::TweenManager::Instance();
  bench::AgainstFloor(
      state, [&] { manager.RunPass(KIT::PlayerLoop::Frame, kFrame); },
      [&] {
        for (int i = 0; i < kTweens; ++i) {
          PlainLerp<engine::Vector3>& lerp = plain[i];
          const float eased = Progress(lerp.elapsed);
          movers[i]->SetPosition(engine::Vector3::Lerp(lerp.start, lerp.target, eased));
        }
      });
  state.SetItemsProcessed(state.iterations() * kTweens);
  engine::Runtime::Reset();
}
BENCHMARK(BM_TweenFramePassPositions)->UseManualTime();

}  // namespace
