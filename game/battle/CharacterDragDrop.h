#pragma once
// The drag component of a fighter (one per fighter, on the fighter
// template): it lifts the fighter above the board while the player drags it
// and carries out the drop on the board grid.
//
// The drop, at a world position:
//  - outside the board, or in an enemy row (row 3 and up): back to the cell
//    nearest to where the drag started;
//  - on a cell whose recorded item is another fighter: that fighter must be
//    a live player fighter (else back, logged "not-found-target {cell}");
//    equal ids below the top tier merge (the merge callback gets the
//    occupant and the dragged fighter), anything else swaps the two: the
//    dragged fighter takes the occupant's cell, the occupant the cell the
//    dragged fighter had before the drag;
//  - on a free cell (also one whose slot still names a fighter whose object
//    is gone) or its own: the fighter moves there.
// In every case the fighter ends on a cell centre. While it is dragged it
// keeps its cell in the board: the board changes only at the drop.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/Matrix.h"
#include "game/battle/Team.h"

namespace Game::Battle {

class NewCharacter;
class HealthBarCharacter;

class CharacterDragDrop : public engine::Component {
 public:
  // Receives (occupant, dragged fighter).
  using MergeCallback = std::function<void(NewCharacter* occupant, NewCharacter* dragged)>;

  // Set on the template.
  engine::Ref<HealthBarCharacter> healthBar;
  // Set by Init.
  engine::Ref<Battle::Matrix<NewCharacter>> Matrix;
  Battle::Team Team = Battle::Team::Player;
  engine::Ref<NewCharacter> Character;
  // World position of this object when the drag started.
  engine::Vector3 startDragPosition{};

  // Keeps the board and the fighter, and takes the fighter's team.
  void Init(Battle::Matrix<NewCharacter>* matrix, NewCharacter* character);
  // Remembers where the drag started (the argument plays no part) and lifts
  // the fighter and its health bar to the "Behind_UI" layer.
  void StartDrag(engine::Vector3 position);
  // Moves the fighter to (x, y, 0) of the position.
  void Dragging(engine::Vector3 position);
  // The drop (see above); puts the fighter and its bar back on their layers.
  void EndDrag(engine::Vector3 position, const MergeCallback& merge);
  // The drag is called off (the fight starts): layers back, and back to
  // the cell where it started; the board is not changed.
  void CancelDrag();
  // Back to the cell nearest to startDragPosition: placed at its centre,
  // takes it as its cell and is inserted into the board there.
  void RestoreCharacterPosition();

 private:
  // Back on the board's layers.
  void PutDown();
};

}  // namespace Game::Battle
