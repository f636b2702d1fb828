#pragma once
// The phase of a board drag, passed with NewGameManager::OnDragCharacter.
#include <cstdint>

namespace Game::Battle {

enum class DragState : int32_t { Begin = 0, Update = 1, End = 2 };

}  // namespace Game::Battle
