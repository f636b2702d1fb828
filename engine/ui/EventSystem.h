#pragma once
// The interface's event system: each frame, in the input step right after
// the touches are read, it lets the first enabled input module on its object
// turn the pointer into events for the interface. It also answers which
// interface elements lie under a screen point. EventSystem::current() is the
// first enabled one.
//
// It keeps the selected object: the one interface element that has the
// selection (none at first, or firstSelectedGameObject once a module is
// activated). Selecting another sends deselect to the one before and select
// to the new one. A press on something that cannot be selected drops the
// selection.
//
// Each frame every enabled module updates, then the first whose
// ShouldActivateModule holds becomes the current module (activating it and
// deactivating the one before); when none asks, the current one stays, or
// the first enabled one takes over when there is none. The current module
// then processes the frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class BaseInputModule;
class PointerEventData;

class EventSystem : public Component {
 public:
  static EventSystem* current();

  // How far (pixels) a press must move before it becomes a drag.
  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int px) { pixelDragThreshold_ = px; }
  bool isFocused() const { return focused_; }
  BaseInputModule* currentInputModule() const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
  void SetFirstSelectedGameObject(GameObject* g) { firstSelected_ = Ref<GameObject>(g); }
  // Deselect to the old object and select to the new one, with `pointer`
  // (or a fresh record) as the event data. Selecting from inside a select
  // or deselect handler is refused with an error.
  void SetSelectedGameObject(GameObject* selected, PointerEventData* pointer = nullptr);
  bool alreadySelecting() const { return selecting_; }

  // Every raycast target under eventData.position, topmost first (see
  // RaycastAbove), over all enabled graphic raycasters.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether any raycast target lies under the pointer (the mouse position,
  // which follows the first touch).
  bool IsPointerOverGameObject() const;

  // One frame of the event system; the frame loop calls it.
  void Tick();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;

 private:
  int pixelDragThreshold_ = 10;
  bool focused_ = true;
  bool selecting_ = false;
  Ref<BaseInputModule> activeModule_;
  Ref<GameObject> selected_;
  Ref<GameObject> firstSelected_;
};

}  // namespace engine
