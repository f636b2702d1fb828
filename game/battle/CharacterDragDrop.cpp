/*
 * Lifts a fighter while it is dragged and settles its drop on the board. Init has to supply the
 * board and the fighter first; without both, a drop only resets the layers. StartDrag saves the
 * position that RestoreCharacterPosition later snaps to, Dragging moves just the fighter, and
 * EndDrag chooses between going back, merging, swapping and a plain move.
 */
#include "game/battle/CharacterDragDrop.h"

#include "engine/core/Log.h"
#include "game/battle/Const.h"
#include "game/battle/HealthBarCharacter.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"

namespace Game::Battle {
namespace {

constexpr const char* kDragLayer = "Behind_UI";
constexpr const char* kBoardLayer = "Character";

// The dragged fighter lands on a cell: it takes it and stands at its centre.
void Place(Battle::Matrix<NewCharacter>& board, NewCharacter& character, Cell cell) {
  // Slot, recorded cell and position change together here. The fighter's former slot is not
  // cleared, so a caller that moves it elsewhere must remove it first.
  board.InsertToCell(&character, cell);
  character.Cell = cell;
  character.SetPosition(board.GetPositionAt(cell));
}

// A live fighter of the player's set, found by identity.
NewCharacter* LivePlayerFighter(NewCharacter& dragged, const engine::Ref<NewCharacter>& item) {
  // Walking the set proves that the occupant is still in play for the player; a slot's Ref alone
  // does not tell.
  NewCharacter* found = nullptr;
  if (NewGameManager* manager = dragged.Manager.get()) {
    manager->Foreach(Team::Player, [&](NewCharacter* character) {
      if (character == item.get()) found = character;
    });
  }
  return found;
}

}  // namespace

void CharacterDragDrop::Init(Battle::Matrix<NewCharacter>* matrix, NewCharacter* character) {
  Matrix = matrix;
  Character = character;
  if (character) Team = character->Team;
}

void CharacterDragDrop::StartDrag(engine::Vector3 position) {
  startDragPosition = transform().position();
  if (NewCharacter* character = Character.get()) character->SetLayer(kDragLayer);
  if (HealthBarCharacter* bar = healthBar.get()) bar->SetOrderLayer(HealthBarOrderMode::DragDrop);
}

void CharacterDragDrop::Dragging(engine::Vector3 position) {
  if (NewCharacter* character = Character.get()) character->SetPosition({position.x, position.y, 0});
}

void CharacterDragDrop::RestoreCharacterPosition() {
  Battle::Matrix<NewCharacter>* board = Matrix.get();
  NewCharacter* character = Character.get();
  if (!board || !character) return;
  Cell cell;
  board->Snapping(startDragPosition, cell);
  Place(*board, *character, cell);
}

void CharacterDragDrop::PutDown() {
  if (NewCharacter* character = Character.get()) character->SetLayer(kBoardLayer);
  if (HealthBarCharacter* bar = healthBar.get()) bar->SetOrderLayer(HealthBarOrderMode::Default);
}

void CharacterDragDrop::CancelDrag() {
  PutDown();
  RestoreCharacterPosition();
}

void CharacterDragDrop::EndDrag(engine::Vector3 position, const MergeCallback& merge) {
  // Layers go back before any check, so each early return below leaves the fighter on the board's
  // layer.
  PutDown();
  NewCharacter* character = Character.get();
  Battle::Matrix<NewCharacter>* board = Matrix.get();
  if (!board || !character) return;

  if (!board->InsideMatrix(position)) {
    RestoreCharacterPosition();
    return;
  }
  Cell cell;
  board->Snapping(position, cell);
  // The lower half of the rows belongs to the player; the first row of the upper half is already
  // refused.
  if (cell.y >= Const::MATRIX_ROW / 2) {
    RestoreCharacterPosition();
    return;
  }

  // A slot still naming a fighter whose object is gone, or one that stands
  // elsewhere now, counts as free.
  engine::Ref<NewCharacter> item;
  if (board->FindOccupant(cell, item) && item.get() != character) {
    NewCharacter* target = LivePlayerFighter(*character, item);
    if (!target) {
      RestoreCharacterPosition();
      engine::Log::Error("not-found-target " + cell.ToString());
      return;
    }
    // The next id must exist too: two fighters of id 10 would need 11, which is not valid, so they
    // swap.
    const bool isMerge = target->Id == character->Id && target->Team == Battle::Team::Player &&
                         character->Team == Battle::Team::Player && Const::IsCharacterIdValidate(target->Id + 1);
    // Both cells are copied before anything is removed, because Place overwrites the fighter's
    // Cell and the second Place still needs the old value. On a merge both fighters are already
    // off the board when the callback runs.
    const Cell targetCell = target->Cell;
    const Cell formerCell = character->Cell;
    board->RemoveInCell(target, targetCell);
    board->RemoveInCell(character, formerCell);
    if (isMerge) {
      if (merge) merge(target, character);
      return;
    }
    Place(*board, *character, targetCell);
    Place(*board, *target, formerCell);
    return;
  }

  // The slot to clear is looked up in the board itself, and cleared before the new one is taken,
  // so the fighter does not stay recorded twice.
  Cell recorded;
  board->FindCell(character, recorded);
  board->RemoveInCell(character, recorded);
  Place(*board, *character, cell);
}

}  // namespace Game::Battle
