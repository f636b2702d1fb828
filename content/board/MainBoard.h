#pragma once
// The board part of the main scene: the camera and the level manager with
// its board grid, built in the active scene. The configs must be loaded
// (KitConfigManager) before it is built; the level manager takes them at its
// creation. Nothing is set up yet: the HUD (or a test) calls
// NewGameManager::Init for the first level.
//
//   Main Camera   orthographic, 6.5 world units above and below the origin
//                 on a 16:9 phone, fitted to other screens (BoardCameraFit.h)
//   GameManager   NewGameManager; its children: Board (the grid), the
//                 background of the level's band and the level root
#include "engine/render/Camera.h"
#include "game/battle/NewGameManager.h"

namespace Content {

inline constexpr float MAIN_CAMERA_SIZE = 6.5f;

struct MainBoard {
  engine::Camera* camera = nullptr;
  Game::Battle::NewGameManager* manager = nullptr;
};

// Registers the battle's and the board's templates, then builds.
MainBoard BuildMainBoard();

}  // namespace Content
