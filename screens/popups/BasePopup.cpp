#include "screens/popups/BasePopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/RoutineUtils.h"

namespace Game::Scripts {

void BasePopup::Awake() {
  if (engine::Button* button = mask.get()) {
    maskToken_ = button->onClick.Add([this] {
      if (EnableClickMasking) Hide(nullptr);
    });
  }
  if (engine::ClipPlayer* player = anim.get()) {
    player->AddClip(popupInAnimationClip);
    player->AddClip(popupOutAnimationClip);
  }
}

void BasePopup::OnDestroy() {
  if (engine::Button* button = mask.get()) button->onClick.Remove(maskToken_);
}

void BasePopup::Show() {
  // A close still under way ends first, with its notifications and
  // callbacks, so the callers chained on it go on; then the popup opens anew.
  if (IsHiding()) FinishHide();
  gameObject().SetActive(true);
  OnOpened.Invoke();
  if (engine::ClipPlayer* player = anim.get()) {
    if (player->isPlaying()) player->Stop();
    if (popupInAnimationClip) player->Play(popupInAnimationClip->name);
  }
}

void BasePopup::Hide(std::function<void()> onFinish) {
  if (!gameObject().activeInHierarchy()) return;
  if (IsHiding()) {
    if (onFinish) onFinish_.push_back(std::move(onFinish));
    return;
  }
  if (onFinish) onFinish_.push_back(std::move(onFinish));
  hiding_ = true;
  closing_ = KIT::Utils::RoutineUtils::WaitInvoke(this, CloseDuration(), [this] { FinishHide(); });
  OnBeginHide.Invoke();
  engine::ClipPlayer* player = anim.get();
  if (IsHiding() && player && popupOutAnimationClip) player->Play(popupOutAnimationClip->name);
}

void BasePopup::OnDisable() {
  // Deactivated while the closing clip plays (by itself or with a parent):
  // the popup is hidden now, so its close ends here. A destroyed popup's
  // close ends with it, callbacks and all.
  if (IsHiding() && !gameObject().destroyQueued()) FinishHide();
}

void BasePopup::FinishHide() {
  hiding_ = false;
  if (!closing_.expired()) StopCoroutine(closing_);
  closing_.reset();
  std::vector<std::function<void()>> finishers = std::move(onFinish_);
  onFinish_.clear();
  HideAction();
  for (const auto& f : finishers) f();
}

void BasePopup::HideAction() {
  gameObject().SetActive(false);
  OnHided.Invoke();
}

float BasePopup::OpenDuration() const { return popupInAnimationClip ? popupInAnimationClip->length : 0; }

float BasePopup::CloseDuration() const { return popupOutAnimationClip ? popupOutAnimationClip->length : 0; }

engine::Transform* BasePopup::Container() const {
  engine::ClipPlayer* player = anim.get();
  if (!player || player->gameObject().childCount() == 0) return nullptr;
  return &player->gameObject().GetChild(0)->transform();
}

}  // namespace Game::Scripts
