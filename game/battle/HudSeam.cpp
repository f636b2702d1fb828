/*
 * Keeps one callback in the state of the current engine runtime, so installer and caller share it
 * without knowing each other; installing replaces the earlier one.
 */
#include "game/battle/HudSeam.h"

#include "engine/core/Runtime.h"

namespace Game::Battle {
namespace {
struct HudSeamState {
  std::function<void()> updateLayoutButton;
};
HudSeamState& State() { return engine::Runtime::Current().Global<HudSeamState>(); }
}  // namespace

void HudSeam::SetUpdateLayoutButton(std::function<void()> updateLayoutButton) {
  State().updateLayoutButton = std::move(updateLayoutButton);
}

void HudSeam::UpdateLayoutButton() {
  if (auto& fn = State().updateLayoutButton) fn();
}

}  // namespace Game::Battle
