/*
 * Writes the weight of the entry nearest to the screen's shape to the canvas scaler.
 */
#include "framework/screen/KitScaleCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/screen/KitScreenShape.h"

namespace KIT {

void KitScaleCanvas::Awake() {
  // Added before the base Awake, whose first Apply already needs the scaler.
  if (!GetComponent<engine::CanvasScaler>()) gameObject().AddComponent<engine::CanvasScaler>();
  KitScreenFit::Awake();
}

void KitScaleCanvas::Apply() {
  const Data* entry = NearestScreenShape(allData);
  if (!entry) return;
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(entry->scale);
}

}  // namespace KIT
