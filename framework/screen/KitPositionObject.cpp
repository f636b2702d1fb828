/*
 * Moves the object to the position of the entry nearest to the screen's shape.
 */
#include "framework/screen/KitPositionObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/KitScreenShape.h"

namespace KIT {

void KitPositionObject::Apply() {
  const Data* entry = NearestScreenShape(allData);
  // An empty list or a screen without a size leaves the object in place.
  if (!entry) return;
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition3D(entry->position);
  } else {
    transform().SetLocalPosition(entry->position);
  }
}

}  // namespace KIT
