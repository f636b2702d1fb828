#pragma once
// The base of the input modules that sit on the event system's object and
// turn the pointer into interface events. Each frame the event system calls
// UpdateModule on every enabled module, picks the first whose
// ShouldActivateModule holds (activating and deactivating as the choice
// changes) and calls its Process.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;
class PointerEventData;

class BaseInputModule : public Component {
 public:
  virtual void Process() = 0;
  virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  virtual void UpdateModule() {}

  // The event system on the same object.
  EventSystem* eventSystem() const;

 protected:
  // The first valid hit of the list, or an empty result.
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
  // Sends exit to the objects the pointer left and enter to those it came
  // over, up to their common ancestor; updates pointerEnter and hovered.
  static void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);

  std::vector<RaycastResult> m_RaycastResultCache;
};

}  // namespace engine
