#pragma once
// A debug panel that no game flow opens: type a fighter id into `input`
// and press btn_SpawnInmap to place that fighter on the first free cell of
// the player's half. Ids 0 to 10 are ranged fighters, 100 to 110 melee
// fighters; other numbers do nothing.
//
// The engine has no text-entry field: `input` is the label that holds the
// typed text. `manager` is the level manager's placement of a new player
// fighter, which the scene binds, e.g.
//   cheat->manager = [m](int id, CharacterType type, Vector3& position) {
//     return m->NewCharacterTeamPlayer(id, type, position);
//   };
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/config/CharacterType.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Cheat : public engine::Component {
 public:
  // Places a new player fighter of that id and type in the first free cell
  // for its type; false when none is free. `position` receives the cell's
  // centre.
  using PlacePlayerCharacter =
      std::function<bool(int id, Game::Config::CharacterType type, engine::Vector3& position)>;

  engine::Ref<engine::Text> input;
  engine::Ref<engine::Button> btn_SpawnInmap;
  PlacePlayerCharacter manager;

  // Logs "Input field is not assigned." or "GameManager is not assigned."
  // (errors) without them, "Invalid input. Please enter a number." (error)
  // for a text that is no integer, and "Character added!" or "Add failed."
  // after a placement.
  void AddCharacter();

 protected:
  // Binds the button, or warns "btn_SpawnInmap is not assigned.".
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ListenerToken clickToken_ = 0;
};
