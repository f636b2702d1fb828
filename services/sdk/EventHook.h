#pragma once
// Listening to an event that outlives the listener: Hook adds the listener
// and returns what removes it, for the listener's destroy step.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace VelquorSDK {

template <class... Args, class F>
std::function<void()> Hook(engine::Event<Args...>& event, F&& listener) {
  const engine::ListenerToken token = event.Add(std::forward<F>(listener));
  return [&event, token] { event.Remove(token); };
}

inline void Unhook(std::vector<std::function<void()>>& hooks) {
  for (auto& unhook : std::exchange(hooks, {})) unhook();
}

}  // namespace VelquorSDK
