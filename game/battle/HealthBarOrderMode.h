#pragma once
// The drawing order of a fighter's health bar: its authored layers, or lifted
// above the board while its fighter is dragged.
#include <cstdint>

namespace Game::Battle {

enum class HealthBarOrderMode : int32_t { Default = 0, DragDrop = 1 };

}  // namespace Game::Battle
