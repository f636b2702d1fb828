/*
 * Applies the nearest entry's scale; an empty list resets the scale, while a screen without a size
 * leaves it alone.
 */
#include "framework/screen/KitScaleObject.h"

#include "engine/core/GameObject.h"
#include "framework/screen/KitScreenShape.h"

namespace KIT {

void KitScaleObject::Apply() {
  if (allData.empty()) {
    transform().SetLocalScale({1, 1, 1});
    return;
  }
  if (const Data* entry = NearestScreenShape(allData)) transform().SetLocalScale(entry->scale);
}

}  // namespace KIT
