/*
 * Runs the interface's input each frame, tracks the selected object and answers raycasts. Enabled
 * systems register in a list kept by the runtime, and a frame hook ticks the current one, which
 * chooses an input module and lets it process. RaycastAll refreshes the layout, collects hits from
 * the raycasters in the active trees and sorts them. Selection changes go through
 * SetSelectedGameObject, which sends deselect and select in turn.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

struct EventSystems {
  std::vector<EventSystem*> enabled;
  EventSystems() {
    // The touches of the frame are read before the interface sees them.
    Input::touchCount();
    Runtime::Current().AddFrameHook(FramePhase::Input, [] {
      if (EventSystem* es = EventSystem::current()) es->Tick();
    });
  }
};

EventSystems& E() { return Runtime::Current().Global<EventSystems>(); }

void CollectRaycasters(const GameObject& g, std::vector<const GraphicRaycaster*>& out) {
  if (!g.activeSelf()) return;
  for (const GraphicRaycaster* r : g.GetComponents<GraphicRaycaster>()) {
    if (r->enabled()) out.push_back(r);
  }
  for (int i = 0; i < g.childCount(); ++i) CollectRaycasters(*g.GetChild(i), out);
}

}  // namespace

// The system enabled earliest is current; others wait, without ticking, until those before them
// are disabled.
EventSystem* EventSystem::current() {
  auto& list = E().enabled;
  return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() { E().enabled.push_back(this); }

void EventSystem::OnDisable() {
  std::erase(E().enabled, this);
  // A disabled system gets no more ticks that could switch modules, so the active one is told
  // here.
  if (BaseInputModule* m = activeModule_.get()) m->DeactivateModule();
  activeModule_.reset();
}

void EventSystem::OnApplicationFocus(bool focused) { focused_ = focused; }

BaseInputModule* EventSystem::currentInputModule() const { return activeModule_.get(); }

void EventSystem::Tick() {
  std::vector<BaseInputModule*> modules;
  for (BaseInputModule* m : gameObject().GetComponents<BaseInputModule>()) {
    if (m->isActiveAndEnabled()) modules.push_back(m);
  }
  // Every module updates before one is asked to activate, so the choice rests on this frame's
  // state.
  for (BaseInputModule* m : modules) m->UpdateModule();
  BaseInputModule* active = activeModule_.get();
  BaseInputModule* next = nullptr;
  for (BaseInputModule* m : modules) {
    if (m->ShouldActivateModule()) {
      next = m;
      break;
    }
  }
  if (!next) {
    // When no module asks to run, the active one stays if it is still enabled; otherwise the first
    // enabled one takes over, or none.
    const bool activeEnabled = std::find(modules.begin(), modules.end(), active) != modules.end();
    next = activeEnabled ? active : (modules.empty() ? nullptr : modules.front());
  }
  if (next != active) {
    if (active) active->DeactivateModule();
    // Stored before ActivateModule, so currentInputModule already gives the new module during that
    // call.
    activeModule_ = Ref<BaseInputModule>(next);
    if (next) next->ActivateModule();
  }
  if (next) next->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* selected, PointerEventData* pointer) {
  // Select and deselect handlers may call back into here; a nested change is logged and dropped so
  // that the outer one can finish.
  if (selecting_) {
    Log::Error("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
               " while already selecting an object.");
    return;
  }
  if (selected == selected_.get()) return;
  selecting_ = true;
  PointerEventData fresh;
  PointerEventData& data = pointer ? *pointer : fresh;
  // Deselect handlers run while selected_ still holds the old object, select handlers once it
  // holds the new one.
  ExecuteEvents::Execute(selected_.get(), data, &IDeselectHandler::OnDeselect);
  selected_ = Ref<GameObject>(selected);
  ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  Canvas::ForceUpdateCanvases();
  std::vector<const GraphicRaycaster*> raycasters;
  auto& rt = Runtime::Current();
  // Covers both the scene's roots and the kept ones, in that order, which also sets the index each
  // raycaster receives below.
  for (auto* roots : {&rt.sceneRoots(), &rt.keptRoots()}) {
    for (const auto& root : *roots) {
      if (root->activeInHierarchy()) CollectRaycasters(*root, raycasters);
    }
  }
  for (std::size_t i = 0; i < raycasters.size(); ++i) raycasters[i]->Raycast(eventData, results, static_cast<int>(i));
  // A stable sort leaves hits that RaycastAbove ranks equal in the order they were collected.
  std::stable_sort(results.begin(), results.end(), RaycastAbove);
}

// Does a full layout and raycast at the mouse position on each call; nothing is cached from the
// frame's tick.
bool EventSystem::IsPointerOverGameObject() const {
  PointerEventData data;
  data.position = Input::mousePosition();
  std::vector<RaycastResult> hits;
  RaycastAll(data, hits);
  return !hits.empty();
}

}  // namespace engine
