#include "framework/tween/TweenManager.h"

#include <type_traits>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace KIT {

namespace {

// Counts the passes running, so that a clean-up asked for inside one waits
// for that pass's own clean-up. Restored when a callback throws.
class PassScope {
 public:
  explicit PassScope(int& depth) : depth_(depth) { ++depth_; }
  ~PassScope() { --depth_; }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

TweenManager& TweenManager::Instance() { return engine::Runtime::Current().Global<TweenManager>(); }

TweenManager::TweenManager() : tweens(beginSize), queued(beginSize, 0) {
  activeTweens.reserve(beginSize);
  freeIndices.reserve(beginSize);
  for (int slot = beginSize - 1; slot >= 0; --slot) freeIndices.push_back(slot);

  runtime = &engine::Runtime::Current();
  hooks.push_back(runtime->AddFrameHook(engine::FramePhase::PhysicsStep, [this] {
    RunPass(PlayerLoop::PhysicsStep, engine::Time::deltaTime());
  }));
  hooks.push_back(runtime->AddFrameHook(engine::FramePhase::Update, [this] {
    RunPass(PlayerLoop::Frame, engine::Time::deltaTime());
  }));
  hooks.push_back(runtime->AddFrameHook(engine::FramePhase::LateUpdate, [this] { LateCleanUp(); }));
}

TweenManager::~TweenManager() {
  for (engine::ListenerToken token : hooks) runtime->RemoveFrameHook(token);
}

TweenCore TweenManager::CreateTween(float duration, std::function<void(float)> onProgression,
                                    PlayerLoop playerLoop) {
  if (freeIndices.empty()) Grow();
  int slot = freeIndices.back();
  freeIndices.pop_back();
  int tweenId = id++;
  TweenCore handle = tweens[slot].Create(tweenId, slot, duration, std::move(onProgression), playerLoop);
  activeTweens.push_back(slot);
  return handle;
}

void TweenManager::Grow() {
  int oldSize = static_cast<int>(tweens.size());
  tweens.resize(2 * oldSize);
  queued.resize(2 * oldSize, 0);
  for (int slot = oldSize; slot < 2 * oldSize; ++slot) freeIndices.push_back(slot);
}

TweenCore* TweenManager::Live(const TweenCore& handle) {
  if (handle.Index < 0 || handle.Index >= static_cast<int>(tweens.size())) return nullptr;
  TweenCore& record = tweens[handle.Index];
  if (!record.IsValid || record.ID != handle.ID || record.Index != handle.Index) return nullptr;
  return &record;
}

void TweenManager::Kill(const TweenCore& target) {
  if (TweenCore* record = Live(target)) {
    record->IsValid = false;
    Queue(target.Index);
  }
}

template <class Listener>
void TweenManager::Retire(std::vector<Listener>& listeners) {
  for (auto& listener : listeners) retired.push_back(std::move(listener));
  listeners.clear();
}

void TweenManager::EndWithTarget(const TweenCore& tween, std::function<bool()> targetAlive) {
  if (!targetAlive) return;
  if (TweenCore* record = Live(tween)) {
    record->targetAlive = std::make_shared<const std::function<bool()>>(std::move(targetAlive));
  }
}

void TweenManager::Queue(int slot) {
  if (queued[slot]) return;
  queued[slot] = 1;
  hashRemoves.push_back(slot);
}

TweenCore& TweenManager::Get(int index, PlayerLoop) { return tweens.at(static_cast<std::size_t>(index)); }

// The callables are called through their own heap cells: growing the storage
// or a listener list moves only the pointers, and nothing frees a cell while a
// pass runs (releases wait for the clean-up), so a callable stays put while
// it runs.
static_assert(std::is_nothrow_move_constructible_v<TweenCore>, "growing the storage must move the records");

void TweenManager::Execute(int slot, float delta) {
  {
    TweenCore& record = tweens[slot];
    if (!record.IsValid) return;
    if (record.elapsed >= record.duration + record.delay) return;
    if (record.targetAlive && !(*record.targetAlive)()) {
      record.IsValid = false;
      Queue(slot);
      return;
    }
  }
  const float previous = tweens[slot].elapsed;
  tweens[slot].elapsed += delta;
  const float t = tweens[slot].elapsed - tweens[slot].delay;
  if (t < 0) return;

  // Listeners added by a callback of this step wait for the next step.
  const std::size_t updates = tweens[slot].onUpdate.size();
  for (std::size_t i = 0; i < updates; ++i) {
    const auto* listener = tweens[slot].onUpdate[i].get();
    (*listener)(t);
  }

  if (tweens[slot].onProgress) {
    const TweenCore& record = tweens[slot];
    const float p = t / record.duration;
    const float eased = record.function(0.0f, 1.0f, p < 1.0f ? p : 1.0f);  // no number: 1
    const auto* progress = record.onProgress.get();
    (*progress)(eased);
  }

  const std::size_t completions = tweens[slot].onComplete.size();
  if (completions == 0) return;
  const TweenCore& record = tweens[slot];
  if (!(previous - record.delay < record.duration && t >= record.duration)) return;
  for (std::size_t i = 0; i < completions; ++i) {
    const auto* listener = tweens[slot].onComplete[i].get();
    (*listener)();
  }
}

void TweenManager::RunPass(PlayerLoop pass, float delta) {
  if (paused) return;
  {
    PassScope scope(passDepth);
    const std::size_t count = activeTweens.size();
    for (std::size_t i = 0; i < count; ++i) {
      const int slot = activeTweens[i];
      if (tweens[slot].IsValid && tweens[slot].PlayerLoop == pass) Execute(slot, delta);
      TweenCore& record = tweens[slot];
      if (record.IsValid && record.elapsed >= record.duration + record.delay) {
        record.IsValid = false;
        Queue(slot);
      }
    }
  }
  CleanInvalidTween();
}

void TweenManager::LateCleanUp() {
  if (!paused) CleanInvalidTween();
}

void TweenManager::CleanInvalidTween() {
  if (passDepth > 0 || hashRemoves.empty()) return;
  std::erase_if(activeTweens, [this](int slot) { return queued[slot] != 0; });
  for (int slot : hashRemoves) {
    queued[slot] = 0;
    // A released record keeps no captured state alive.
    TweenCore& record = tweens[slot];
    Retire(record.onComplete);
    Retire(record.onUpdate);
    if (record.onProgress) retired.push_back(std::move(record.onProgress));
    if (record.targetAlive) retired.push_back(std::move(record.targetAlive));
    freeIndices.push_back(slot);
  }
  hashRemoves.clear();

  // The books are straight before any captured state is destroyed, since its
  // destructors may kill or create tweens.
  std::vector<std::shared_ptr<const void>> dead;
  dead.swap(retired);
  dead.clear();
  if (retired.empty()) retired.swap(dead);  // keeps the room for the next time
}

}  // namespace KIT
