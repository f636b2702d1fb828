#pragma once
// The interface's event system: each frame, in the input step right after
// the touches are read, it lets the first enabled input module on its object
// turn the pointer into events for the interface. It also answers which
// interface elements lie under a screen point. EventSystem::current() is the
// first enabled one.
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
  Ref<BaseInputModule> activeModule_;
};

}  // namespace engine
