#pragma once
// The two sides of the board: the player's fighters in the lower three rows,
// the enemies of the level in the upper three.
#include <cstdint>

namespace Game::Battle {

enum class Team : int32_t { Player = 0, Enemy = 1 };

class TeamMethod {
 public:
  // Player for Enemy, Enemy for every other value.
  static Team ToOpponent(Team team) { return team == Team::Enemy ? Team::Player : Team::Enemy; }
};

}  // namespace Game::Battle
