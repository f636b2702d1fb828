#pragma once
// The object of a scene that carries the interface's event system, with
// the game's own input module on it:
//
//   EventSystem   engine::EventSystem, KIT::UICustomInputModule
#include "engine/ui/EventSystem.h"

namespace Content {

engine::EventSystem* BuildSceneEventSystem();

}  // namespace Content
