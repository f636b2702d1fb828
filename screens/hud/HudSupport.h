#pragma once
// Small helpers shared by the HUD's sources and the result popup: the
// advert facade they call, showing and hiding referenced objects, the save
// record, a quiet popup lookup and callbacks that outlive their owner.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/data/GameData.h"
#include "services/facade/KitSDK.h"
#include "screens/popups/BasePopup.h"

namespace Game::Battle::Hud {

using KitSDK = KIT::Template::Scripts::KitSDK;

// Shows or hides the object of a referenced object or component; nothing
// when it is gone.
inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* g = object.get()) g->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (T* c = component.get()) c->gameObject().SetActive(active);
}

// The loaded save record; loaded now (logged) when nothing has loaded it.
inline KIT::Template::Scripts::GameData& Data() {
  using KIT::Template::Scripts::GameData;
  if (!GameData::Instance()) {
    engine::Log::Error("The HUD found no save record loaded; loading it now");
    GameData::Load();
  }
  return *GameData::Instance();
}
inline int Level() { return Data().level; }
inline double Coin() { return Data().coin; }

// The first popup of the list that is a T, without a message when none is.
template <class T>
T* FindPopup(const std::vector<engine::Ref<Scripts::BasePopup>>& popups) {
  for (const auto& popup : popups) {
    if (T* found = dynamic_cast<T*>(popup.get())) return found;
  }
  return nullptr;
}

// `action` runs only while `owner` lives.
template <class T>
std::function<void()> WhileAlive(T* owner, std::function<void()> action) {
  return [self = engine::Ref<T>(owner), action = std::move(action)] {
    if (self) action();
  };
}

}  // namespace Game::Battle::Hud
