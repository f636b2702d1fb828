/*
 * Calls the derived Apply once in Awake, then from listeners on the screen and on the object's
 * rectangle until OnDestroy removes them. A derived Awake must call this one, or neither happens.
 */
#include "framework/screen/KitScreenFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace KIT {

void KitScreenFit::Awake() {
  ApplyGuarded();
  screenListener_ = engine::Screen::OnChanged().Add([this] { ApplyGuarded(); });
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    rect_ = engine::Ref<engine::RectTransform>(rect);
    rectListener_ = rect->OnRectTransformDimensionsChange.Add([this] { ApplyGuarded(); });
  }
}

void KitScreenFit::OnDestroy() {
  engine::Screen::OnChanged().Remove(screenListener_);
  // The rectangle may already be destroyed here, hence the weak reference.
  if (engine::RectTransform* rect = rect_.get()) rect->OnRectTransformDimensionsChange.Remove(rectListener_);
}

void KitScreenFit::ApplyGuarded() {
  engine::Guarded("screen fit", [this] { Apply(); });
}

}  // namespace KIT
