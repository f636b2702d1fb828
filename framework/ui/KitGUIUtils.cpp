/*
 * Answers what interface elements lie under the pointer by building a temporary pointer event at
 * its position and raycasting with it, through the event system or through one given raycaster.
 */
#include "framework/ui/KitGUIUtils.h"

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace KIT {

void KitGUIUtils::IsPointerOverUIObject(std::vector<engine::RaycastResult>& results) {
  // Cleared before the early return, so a caller that reuses its vector does not see old hits.
  results.clear();
  engine::EventSystem* eventSystem = engine::EventSystem::current();
  if (!eventSystem) return;
  engine::PointerEventData eventData;
  eventData.position = engine::Input::mousePosition();
  eventSystem->RaycastAll(eventData, results);
}

bool KitGUIUtils::IsPointerOverUIObject() {
  std::vector<engine::RaycastResult> results;
  IsPointerOverUIObject(results);
  return !results.empty();
}

bool KitGUIUtils::IsPointerOverUIObject(const engine::GraphicRaycaster* raycaster,
                                        std::vector<engine::RaycastResult>& results) {
  results.clear();
  if (!raycaster) return false;
  engine::PointerEventData eventData;
  eventData.position =
      engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
  // Brings pending layout changes up to date first, so the raycast tests the elements where they
  // now stand.
  engine::Canvas::ForceUpdateCanvases();
  raycaster->Raycast(eventData, results);
  return !results.empty();
}

}  // namespace KIT
