/*
 * Gives the camera the orthographic size of the entry nearest to the screen's shape.
 */
#include "framework/screen/KitCameraOtho.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/screen/KitScreenShape.h"

namespace KIT {

void KitCameraOtho::Awake() {
  // Must come before the base Awake, which calls Apply at once.
  if (!GetComponent<engine::Camera>()) gameObject().AddComponent<engine::Camera>();
  KitScreenFit::Awake();
}

void KitCameraOtho::Apply() {
  if (allData.empty()) return;
  // Looked up again if the camera held so far has been destroyed.
  if (!othoCamera.get()) othoCamera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
  engine::Camera* camera = othoCamera.get();
  if (!camera || !camera->orthographic()) return;
  if (const Data* entry = NearestScreenShape(allData)) camera->SetOrthographicSize(entry->othoSize);
}

}  // namespace KIT
