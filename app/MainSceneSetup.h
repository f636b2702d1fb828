#pragma once
// How a run of the game starts until its entry scene exists: the configs are
// loaded, then the save record (on the first run, when none is stored, the
// first-run record is stored and used), then the scene "MainScene" is loaded:
// its event system and the main board with the saved level set up, so the
// level's enemies and the saved player fighters take their cells. The HUD is
// not part of it yet.
//
// The player's preference store must be bound for the whole run (PlayerData).
#include "engine/core/Coroutine.h"

namespace app {

inline constexpr const char* MAIN_SCENE = "MainScene";

// Registers "MainScene" and starts the sequence; the frame loop runs it to
// the scene load. Configs that fail to load or to pass their checks (the
// fighters' asset paths among them) stop it there: the reason goes to
// KIT::StartupError, the save record is neither read nor written, and no
// scene is loaded.
engine::Task<> StartMainScene();

}  // namespace app
