#pragma once
// The component behind every button of the game's screens. It sits on an
// interface object that also carries the engine's Button, and adds a
// behaviour on click (plain button, toggle, radio button in named groups), a
// press highlight, the tap sound and two events.
//
// Order of one tap: the press highlight on pointer down, its undoing on
// pointer up, then on the click: the tap sound (when enableSound, through
// GameSound::TapUISfx and so the sound switch; also when this component is
// disabled), and, only while this component is enabled, the state change and
// the event by buttonMode:
//   Button       OnClicked()
//   Toggle       IsChecked flips, the containers follow, OnChecked(IsChecked)
//   RadioButton  IsChecked = true, the containers follow, OnChecked(true);
//                then every other enabled radio button of the same non-empty
//                group is unchecked, its containers follow, and it raises
//                OnChecked(false). A click on a checked radio button does all
//                of this again; an empty group unchecks nobody.
//
// Highlights:
//   ActiveObject  while pressed (Button mode only) the child "active" shows
//                 and "inactive" hides; otherwise they follow IsChecked
//   ScaleObject   a press grows the object to scaleTarget in scaleDuration,
//                 the release shrinks it back to the scale it had at start
//   Animation     the ClipPlayer on the object plays "Button_P1" on press and
//                 "Button_P2" on release (each only when it has the clip)
//   TintColor     the image of the first child takes pressedColor while
//                 pressed, normalColor after
// The scale animation steps each frame by the scaled frame time (the first
// step at once, in the frame of the press), so it stands still while the
// time scale is 0. Its targets are absolute scales with a z of 0, and so is
// the scale ResetScale restores: a flat rectangle still takes hits in its
// plane.
//
// The settings (the first eight fields) are authored before the object is
// first active: the creation step reads them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace KIT {

class KitButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  enum class ButtonMode { Button = 0, RadioButton = 1, Toggle = 2 };
  enum class ButtonHighlightMode { ActiveObject = 0, ScaleObject = 1, Animation = 2, TintColor = 3 };

  static constexpr const char* kPressClip = "Button_P1";
  static constexpr const char* kReleaseClip = "Button_P2";

  bool enableSound = true;
  ButtonHighlightMode highlightMode = ButtonHighlightMode::ActiveObject;
  ButtonMode buttonMode = ButtonMode::Button;
  std::string group;
  engine::Vector2 scaleTarget{1.25f, 1.25f};
  float scaleDuration = 0.15f;
  engine::Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1};
  engine::Color normalColor{1, 1, 1, 1};

  engine::Event<> OnClicked;
  engine::Event<bool> OnChecked;

  bool IsChecked() const { return isChecked_; }
  // Only assigns the flag.
  void SetIsChecked(bool value) { isChecked_ = value; }

  // The rectangles of the children "active" and "inactive" (none when missing).
  engine::RectTransform* ActiveRectTransform() const;
  engine::RectTransform* InactiveRectTransform() const;

  // Toggle mode only: IsChecked = value and the containers follow; raises nothing.
  void SetToggle(bool value, bool ignoreCheckMode = false);
  // RadioButton mode only: IsChecked = value and the containers follow;
  // raises nothing and leaves the group alone.
  void SetRadioButton(bool value);
  // In ActiveObject mode (or whatever the mode when ignoreCheckMode): shows
  // "active" when value and "inactive" otherwise, each when present.
  void SetContainerActive(bool value, bool ignoreCheckMode = false);
  // The same whatever the mode.
  void ForceSwitchVisual(bool active);
  // Captures the origin scale now, if the start step has not yet done it.
  void ForceStart();
  // ScaleObject mode, after the start step and with an origin scale that is
  // not (0, 0): stops the scale animation and restores the origin scale
  // (x and y, with a z of 0).
  void ResetScale();

  // Every KitButton enabled now, in order of enabling.
  static std::vector<KitButton*> MemoryButtons();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnButtonClick();
  void PlayTapSound() const;
  void ScaleTo(engine::Vector2 target);
  void StopScale();
  engine::Routine ScaleRoutine(engine::Vector2 target, float duration);
  void PlayClip(const char* name);

  bool isChecked_ = false;
  engine::Ref<engine::GameObject> active_;
  engine::Ref<engine::GameObject> inactive_;
  engine::Ref<engine::Image> buttonImage_;
  engine::Ref<engine::Button> button_;
  engine::ListenerToken clickToken_ = 0;
  engine::Vector2 originScale_;  // the local x and y scale at the start step
  bool pressing_ = false;
  engine::RoutineHandle scaleRoutine_;
  bool hasStart_ = false;
};

}  // namespace KIT
