/*
 * Shows short messages by taking items from a pool, placing them under parent and starting their
 * timed display. Show passes a time throttle first, and each item then returns itself to the pool.
 * A separate endless routine keeps the canvas supplied with a camera. Start registers the pool
 * that Show draws from.
 */
#include "framework/ui/KitTooltipManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/KitPool.h"
#include "framework/ui/KitTooltip.h"

namespace KIT {
namespace {

struct TooltipManagerState {
  engine::Ref<KitTooltipManager> instance;
};

TooltipManagerState& State() { return engine::Runtime::Current().Global<TooltipManagerState>(); }

}  // namespace

KitTooltipManager* KitTooltipManager::Instance() { return State().instance.get(); }

void KitTooltipManager::Awake() {
  State().instance = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void KitTooltipManager::Start() {
  if (kitTooltip) {
    // The pool starts with one idle item, ready for the first message.
    KitPool::RegisterPool(kitTooltip, 1);
  } else {
    engine::Log::Error("KitTooltipManager has no tooltip template: no message can show");
  }
  StartCoroutine(BindCameraRoutine());
}

void KitTooltipManager::OnDestroy() {
  // Clears the entry only if it is still this object, so a manager that has since replaced it
  // stays registered.
  if (State().instance.get() == this) State().instance.reset();
}

void KitTooltipManager::Show(const std::string& content, float duration) {
  const float now = engine::Time::time();
  // A show accepted at 10.0 s moves the limit to 11.0; a call at 10.9 is dropped, one at exactly
  // 11.0 passes. The limit moves before the template is checked, so a failed show uses up its
  // second as well.
  if (lastTimeShowTooltip > now) return;
  lastTimeShowTooltip = now + kMinInterval;

  engine::GameObject* copy = KitPool::Instantiate(kitTooltip);
  if (!copy) {
    engine::Log::Error("KitTooltipManager: no tooltip template; \"" + content + "\" is not shown");
    return;
  }
  KitTooltip* item = copy->GetComponent<KitTooltip>();
  if (!item) {
    engine::Log::Error("KitTooltipManager: the tooltip template '" + copy->name() + "' has no KitTooltip");
    KitPool::Destroy(copy);
    return;
  }
  if (!parent) engine::Log::Warning("KitTooltipManager has no parent for its tooltips: shown at the scene root");
  copy->SetParent(parent.get(), false);
  copy->transform().SetLocalScale({1, 1, 1});
  engine::RectTransform* rect = engine::RectTransform::Of(*copy);
  // The anchors span the parent's full width at half its height, so a size delta of 0 in x means
  // as wide as the parent, and 100 in y is the height itself.
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({1, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition3D({0, defaultPosY, 0});
  rect->SetSizeDelta({0, 100});
  // The item must be active before Show starts its coroutine.
  copy->SetActive(true);
  item->Show(content, duration);
  currentItem = item;
}

void KitTooltipManager::ForceHideCurrentToolTip() {
  KitTooltip* item = currentItem.get();
  currentItem.reset();
  // currentItem is not cleared when a message runs out by itself, so the active flag tells whether
  // the item is still up.
  if (item && item->gameObject().activeSelf()) KitPool::Destroy(&item->gameObject());
}

engine::Routine KitTooltipManager::BindCameraRoutine() {
  for (;;) {
    co_await engine::WaitForSeconds(kCameraCheckInterval);
    engine::Canvas* c = canvas.get();
    // A camera that is already set is left alone; with no main camera yet, the next round tries
    // again.
    if (c && !c->worldCamera()) {
      if (engine::Camera* main = engine::Camera::main()) c->SetWorldCamera(main);
    }
  }
}

}  // namespace KIT
