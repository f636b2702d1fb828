/*
 * Registers the templates the board needs, then builds the camera and the level manager. Each root
 * object is put together detached and attached once its components and fields are set. The caller
 * gets plain pointers to both components, not ownership.
 */
#include "content/board/MainBoard.h"

#include "content/BattleTemplates.h"
#include "content/board/BoardCameraFit.h"
#include "content/board/BoardTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/battle/NewCharacter.h"

namespace Content {
namespace {

constexpr engine::Color kClearColour{0.16f, 0.2f, 0.16f, 1};
constexpr float kCameraDistance = -10;

}  // namespace

MainBoard BuildMainBoard() {
  RegisterBattleTemplates();
  RegisterBoardTemplates();

  MainBoard built;
  auto cameraObject = engine::GameObject::CreateDetached("Main Camera");
  cameraObject->transform().SetPosition({0, 0, kCameraDistance});
  built.camera = cameraObject->AddComponent<engine::Camera>();
  built.camera->SetOrthographic(true);
  built.camera->SetOrthographicSize(MAIN_CAMERA_SIZE);
  built.camera->SetBackgroundColor(kClearColour);
  AddBoardCameraFit(*cameraObject);
  engine::GameObject::Attach(std::move(cameraObject));

  // Built detached so that the manager's creation step finds its board.
  auto root = engine::GameObject::CreateDetached("GameManager");
  engine::GameObject* board = engine::GameObject::Create("Board", root.get());
  auto* grid = board->AddComponent<Game::Battle::NewGameManager::CharacterMatrix>();
  auto* manager = root->AddComponent<Game::Battle::NewGameManager>();
  manager->matrix = grid;
  // The lookup relies on RegisterBoardTemplates having run above, and the field is set before the
  // manager's object is attached.
  manager->gachaBoxTemplate = engine::Templates::Find(SECRET_BOX_TEMPLATE);
  // The move leaves root empty, so from here on the manager is reached through the pointer taken
  // earlier.
  engine::GameObject::Attach(std::move(root));
  built.manager = manager;
  return built;
}

}  // namespace Content
