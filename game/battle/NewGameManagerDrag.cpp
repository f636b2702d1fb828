// The touch drag input and the merge of the level manager.
//
// Each frame, unless an advert shows:
//  1. start: touch 0 began, no drag current, no fight, dragging allowed: the
//     first collider under the finger whose object carries a drag component
//     of a player fighter starts a drag, unless the pointer is over a popup
//     or a blocking element;
//  2. follow: the dragged fighter moves to the finger (from the start frame
//     on), or is dropped at once when the pointer comes over a popup or a
//     blocking element;
//  3. end: touch 0 ended: the drop, OnDragCharacter(End), the drop sound and
//     the drawing order of the player's fighters.
#include <exception>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/core/GameSound.h"
#include "framework/ui/KitGUIUtils.h"
#include "framework/ui/KitPointerBlockers.h"
#include "game/battle/BattleAnalytics.h"
#include "game/battle/CharacterDragDrop.h"
#include "game/battle/Const.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"

namespace Game::Battle {

bool NewGameManager::IsInputBegin() const {
  return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

bool NewGameManager::IsInputEnd() const {
  return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

void NewGameManager::Update() { DragInput(); }

void NewGameManager::UpdateWorldPosition() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  if (const engine::Camera* camera = MainCamera()) worldPosition = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
}

void NewGameManager::DragInput() {
  if (isPauseGameByAds_) return;

  if (IsInputBegin() && !currentDragDrop.alive() && !isRunning_ && canDragCharacter_ && !IsSettingUp()) {
    UpdateWorldPosition();
    const int hits = engine::Physics2D::RaycastNonAlloc({worldPosition.x, worldPosition.y}, raycastHitResults);
    CharacterDragDrop* picked = nullptr;
    for (int i = 0; i < hits && !picked; ++i) {
      if (const engine::Collider2D* collider = raycastHitResults[i].collider) {
        picked = collider->gameObject().GetComponent<CharacterDragDrop>();
      }
    }
    if (!picked || picked->Team == Team::Enemy) return;
    if (const std::string block = PointerBlock(); !block.empty()) {
      engine::Log::Error(block);
      return;
    }
    picked->StartDrag(worldPosition);
    currentDragDrop = picked;
    isDragging = true;
    OnDragCharacter.Invoke(picked->Character.get(), DragState::Begin, worldPosition);
  }

  if (isDragging && currentDragDrop.alive() && !isRunning_ && canDragCharacter_) {
    if (const std::string block = PointerBlock(); !block.empty()) {
      UpdateWorldPosition();
      DropCurrentDrag();
      engine::Log::Error(block);
      return;
    }
    UpdateWorldPosition();
    CharacterDragDrop* drag = currentDragDrop.get();
    drag->Dragging(worldPosition);
    OnDragCharacter.Invoke(drag->Character.get(), DragState::Update, worldPosition);
  }

  if (IsInputEnd()) {
    if (currentDragDrop.alive()) {
      UpdateWorldPosition();
      DropCurrentDrag();
    }
    isDragging = false;
  }
}

std::string NewGameManager::PointerBlock() {
  KIT::KitGUIUtils::IsPointerOverUIObject(raycastResults);
  for (const engine::RaycastResult& hit : raycastResults) {
    const engine::GameObject* element = hit.gameObject.get();
    if (!element) continue;
    if (const auto* popup = element->GetComponentInParent<KIT::KitPopupBlocker>()) {
      return "block = popup: " + popup->name();
    }
    if (element->GetComponent<KIT::KitDragBlocker>()) return "block = BlockUI: " + element->name();
  }
  return {};
}

void NewGameManager::DropCurrentDrag() {
  CharacterDragDrop* drag = currentDragDrop.get();
  NewCharacter* dragged = drag->Character.get();
  drag->EndDrag(worldPosition, [this](NewCharacter* occupant, NewCharacter* moved) { MergeCharacter(occupant, moved); });
  OnDragCharacter.Invoke(dragged, DragState::End, worldPosition);
  currentDragDrop.reset();
  try {
    KIT::Template::Scripts::GameSound::Instance().DropCharacter();
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
  SortPlayerLayers();
}

void NewGameManager::PutBackCurrentDrag() {
  CharacterDragDrop* drag = currentDragDrop.get();
  isDragging = false;
  if (!drag) return;
  NewCharacter* dragged = drag->Character.get();
  drag->CancelDrag();
  OnDragCharacter.Invoke(dragged, DragState::End, drag->startDragPosition);
  currentDragDrop.reset();
  SortPlayerLayers();
}

void NewGameManager::SortPlayerLayers() {
  Foreach(Team::Player, [](NewCharacter* character) { character->SortLayer(); });
}

void NewGameManager::MergeCharacter(NewCharacter* character1, NewCharacter* character2) {
  if (!character1 || !character2) return;
  const Config::CharacterType type = character1->Type;
  const int id = character1->Id + 1;
  Cell cell;
  engine::Vector3 centre;
  if (const CharacterMatrix* board = matrix.get()) centre = board->Snapping(character1->Position(), cell);

  RemoveCharacter(character1);
  engine::GameObject::Destroy(&character1->gameObject());
  RemoveCharacter(character2);
  engine::GameObject::Destroy(&character2->gameObject());

  InitCharacter(Team::Player, LevelCellData(cell.x, cell.y, id));
  OnMergeCharacter.Invoke(type, id, centre);
  if ((id >= 5 && id <= 10) || (id >= 105 && id <= 110)) {
    BattleAnalytics::AddTrackingEvent("ev_merge_snorklet_" + std::to_string(id));
  }
}

}  // namespace Game::Battle
