/*
 * Creates one object holding both the event system and the input module, and returns the event
 * system for the caller's use.
 */
#include "content/ui/SceneEventSystem.h"

#include "engine/core/GameObject.h"
#include "framework/ui/UICustomInputModule.h"

namespace Content {

engine::EventSystem* BuildSceneEventSystem() {
  engine::GameObject* object = engine::GameObject::Create("EventSystem");
  auto* eventSystem = object->AddComponent<engine::EventSystem>();
  object->AddComponent<KIT::UICustomInputModule>();
  return eventSystem;
}

}  // namespace Content
