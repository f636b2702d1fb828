/*
 * Runs a clickable button whose state changes, highlight and events depend on two settings,
 * buttonMode and highlightMode. Two inputs drive it separately: the pointer handlers play and undo
 * the press highlight, while the engine Button's onClick, hooked up in Awake, reaches
 * OnButtonClick, which changes isChecked_ and raises the events. Enabled buttons enter themselves
 * in one shared list, and a clicked radio button walks it to uncheck its group. ForceStart must
 * capture the origin scale before ResetScale has anything to restore.
 */
#include "framework/ui/KitButton.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameSound.h"

namespace KIT {
namespace {

// An entry can outlive its button; get() then gives null, which the code that walks the list has
// to check.
struct EnabledButtons {
  std::vector<engine::Ref<KitButton>> buttons;
};

EnabledButtons& Memory() { return engine::Runtime::Current().Global<EnabledButtons>(); }

engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* g = object.get();
  return g ? g->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

std::vector<KitButton*> KitButton::MemoryButtons() {
  std::vector<KitButton*> live;
  for (const auto& b : Memory().buttons) {
    if (KitButton* button = b.get()) live.push_back(button);
  }
  return live;
}

engine::RectTransform* KitButton::ActiveRectTransform() const { return RectOf(active_); }
engine::RectTransform* KitButton::InactiveRectTransform() const { return RectOf(inactive_); }

void KitButton::Awake() {
  active_ = gameObject().Find("active");
  inactive_ = gameObject().Find("inactive");
  // Takes effect in ActiveObject mode only; in the other modes both children stay as authored.
  SetContainerActive(false);
  if (gameObject().childCount() > 0) buttonImage_ = gameObject().GetChild(0)->GetComponent<engine::Image>();
  engine::Button* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("KitButton on '" + gameObject().name() + "' has no Button to take its clicks from");
    return;
  }
  button_ = button;
  // The listener captures this, so OnDestroy takes it off again with the token. Without a Button
  // the early return leaves button_ empty and OnDestroy has nothing to remove.
  clickToken_ = button->onClick.Add([this] { OnButtonClick(); });
}

void KitButton::Start() { ForceStart(); }

void KitButton::ForceStart() {
  // The capture happens once. Start after an early ForceStart could otherwise take a scale already
  // changed by a press as the origin.
  if (hasStart_) return;
  const engine::Vector3 s = transform().localScale();
  originScale_ = {s.x, s.y};
  hasStart_ = true;
}

void KitButton::OnEnable() {
  auto& buttons = Memory().buttons;
  // A second entry for the same button would make one group click uncheck it and raise
  // OnChecked(false) twice.
  const bool known = std::any_of(buttons.begin(), buttons.end(), [this](const auto& b) { return b.get() == this; });
  if (!known) buttons.emplace_back(this);
  // Puts back the origin scale if the button was disabled part-way through a scale animation;
  // before ForceStart has run it does nothing.
  ResetScale();
}

void KitButton::OnDisable() {
  // Entries whose button is gone are swept out in the same pass.
  std::erase_if(Memory().buttons, [this](const auto& b) { return !b.alive() || b.get() == this; });
}

void KitButton::OnDestroy() {
  if (engine::Button* button = button_.get()) button->onClick.Remove(clickToken_);
}

void KitButton::ResetScale() {
  if (highlightMode != ButtonHighlightMode::ScaleObject || !hasStart_) return;
  // This is the squared length, so an origin shorter than 0.00001 counts as zero and is not
  // restored.
  if (originScale_.x * originScale_.x + originScale_.y * originScale_.y < 1e-10f) return;
  StopScale();
  transform().SetLocalScale({originScale_.x, originScale_.y, 0});
}

void KitButton::SetToggle(bool value, bool ignoreCheckMode) {
  if (buttonMode != ButtonMode::Toggle) return;
  isChecked_ = value;
  SetContainerActive(value, ignoreCheckMode);
}

void KitButton::SetRadioButton(bool value) {
  if (buttonMode != ButtonMode::RadioButton) return;
  isChecked_ = value;
  SetContainerActive(value);
}

void KitButton::SetContainerActive(bool value, bool ignoreCheckMode) {
  if (highlightMode != ButtonHighlightMode::ActiveObject && !ignoreCheckMode) return;
  ForceSwitchVisual(value);
}

void KitButton::ForceSwitchVisual(bool active) {
  if (engine::GameObject* a = active_.get()) a->SetActive(active);
  if (engine::GameObject* i = inactive_.get()) i->SetActive(!active);
}

// pressing_ pairs each press with one release: a repeated down does not restart the highlight, and
// an up without a down does not play the release.
void KitButton::OnPointerDown(engine::PointerEventData&) {
  switch (highlightMode) {
    case ButtonHighlightMode::TintColor:
      if (!pressing_) {
        if (engine::Image* image = buttonImage_.get()) image->SetColor(pressedColor);
      }
      pressing_ = true;
      break;
    case ButtonHighlightMode::Animation:
      if (!pressing_) PlayClip(kPressClip);
      pressing_ = true;
      break;
    case ButtonHighlightMode::ActiveObject:
    case ButtonHighlightMode::ScaleObject:
      if (highlightMode == ButtonHighlightMode::ScaleObject && !pressing_) ScaleTo(scaleTarget);
      pressing_ = true;
      // Toggle and radio buttons keep showing isChecked_ during a press. In ScaleObject mode the
      // call changes nothing, because SetContainerActive filters by highlight mode.
      if (buttonMode == ButtonMode::Button) SetContainerActive(true);
      break;
  }
}

void KitButton::OnPointerUp(engine::PointerEventData&) {
  switch (highlightMode) {
    case ButtonHighlightMode::TintColor:
      if (pressing_) {
        if (engine::Image* image = buttonImage_.get()) image->SetColor(normalColor);
      }
      pressing_ = false;
      break;
    case ButtonHighlightMode::Animation:
      if (pressing_) PlayClip(kReleaseClip);
      pressing_ = false;
      break;
    case ButtonHighlightMode::ActiveObject:
    case ButtonHighlightMode::ScaleObject:
      if (highlightMode == ButtonHighlightMode::ScaleObject && pressing_) ScaleTo(originScale_);
      pressing_ = false;
      if (buttonMode == ButtonMode::Button) SetContainerActive(false);
      break;
  }
}

void KitButton::OnButtonClick() {
  if (enableSound) PlayTapSound();
  if (!enabled()) return;
  switch (buttonMode) {
    case ButtonMode::Toggle:
      isChecked_ = !isChecked_;
      SetContainerActive(isChecked_);
      // Raised after the flag and the containers are set, so a listener that reads IsChecked sees
      // the new state.
      OnChecked.Invoke(isChecked_);
      break;
    case ButtonMode::RadioButton:
      isChecked_ = true;
      SetContainerActive(true);
      OnChecked.Invoke(true);
      if (group.empty()) break;
      // Walks a copy of the list, since an OnChecked listener may enable or disable buttons and so
      // change the shared list during the loop.
      for (const engine::Ref<KitButton>& other : std::vector<engine::Ref<KitButton>>(Memory().buttons)) {
        KitButton* b = other.get();
        if (!b || b == this || b->buttonMode != ButtonMode::RadioButton || b->group != group) continue;
        b->isChecked_ = false;
        b->SetContainerActive(false);
        b->OnChecked.Invoke(false);
      }
      break;
    case ButtonMode::Button:
      OnClicked.Invoke();
      break;
  }
}

// A failing sound is logged and swallowed here, so the click still goes on to its state change and
// event.
void KitButton::PlayTapSound() const {
  try {
    Template::Scripts::GameSound::Instance().TapUISfx();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("KitButton: the tap sound cannot play: ") + e.what());
  }
}

void KitButton::PlayClip(const char* name) {
  engine::ClipPlayer* player = GetComponent<engine::ClipPlayer>();
  if (player && player->GetClip(name)) player->Play(name);
}

void KitButton::StopScale() {
  if (!scaleRoutine_.expired()) StopCoroutine(scaleRoutine_);
  scaleRoutine_.reset();
}

void KitButton::ScaleTo(engine::Vector2 target) {
  // Two routines running at once would both write the scale each frame, so the old one ends first.
  StopScale();
  scaleRoutine_ = StartCoroutine(ScaleRoutine(target, scaleDuration));
}

// Starts from the current scale, so a release in mid-press shrinks from wherever the growth had
// got to. Going from 1 to 1.25 in 0.15 s with frames of 0.06 s, the steps are 1.1, 1.2 and then
// exactly 1.25. A duration of 0 ends in the first step, before the division.
engine::Routine KitButton::ScaleRoutine(engine::Vector2 target, float duration) {
  const engine::Vector3 start = transform().localScale();
  const engine::Vector3 end{target.x, target.y, 0};
  float elapsed = 0;
  for (;;) {
    elapsed += engine::Time::deltaTime();
    if (elapsed >= duration) {
      transform().SetLocalScale(end);
      co_return;
    }
    transform().SetLocalScale(engine::Vector3::Lerp(start, end, elapsed / duration));
    co_await engine::NextFrame();
  }
}

}  // namespace KIT
