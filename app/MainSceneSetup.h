#pragma once
// How a run of the game starts: the scenes are registered and the entry
// scene is built; its loading screen and start-up sequence (configs, save
// record, the one load of "MainScene") take it from there.
//
// "MainScene": its event system, the main board and the HUD over it, whose
// start sets the saved level up, so the level's enemies and the saved player
// fighters take their cells; 0.25 s of game time after its start the HUD
// reports the scene ready to the entry scene, which then hands over.
//
// The player's preference store must be bound for the whole run (PlayerData).
namespace app {

void StartGame();

}  // namespace app
