#pragma once
// Whether the pointer is over the interface.
//
// The pointer is the engine's mouse position, which follows the first touch.
// The hits come from the interface's event system (EventSystem::current()):
// every raycast target under the pointer over all enabled graphic
// raycasters, topmost first. Without an event system there are no hits.
//
// The board's drag asks IsPointerOverUIObject(hits) at the start of a drag
// and walks the hits in order: the first hit inside a popup or on a blocking
// element refuses the drag (see KitPointerBlockers.h for how to tell them).
//
// The engine has no object layers: everything a graphic raycaster finds is
// an interface element, which is what the "UI" layer test of the
// parameterless form asks.
#include <vector>

#include "engine/ui/RaycastResult.h"

namespace engine {
class GraphicRaycaster;
}

namespace KIT {

class KitGUIUtils {
 public:
  // Clears `results` and fills it with every interface hit at the pointer
  // position, topmost first; nothing under the pointer leaves it empty.
  static void IsPointerOverUIObject(std::vector<engine::RaycastResult>& results);
  // Whether any interface element lies under the pointer.
  static bool IsPointerOverUIObject();
  // Clears `results` and fills it with the hits of that one raycaster at the
  // first touch's position, or at the mouse position when there is no touch;
  // true when there is any. No raycaster gives false.
  static bool IsPointerOverUIObject(const engine::GraphicRaycaster* raycaster,
                                    std::vector<engine::RaycastResult>& results);
};

}  // namespace KIT
