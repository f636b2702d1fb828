/*
 * Animates a tutorial hand from two places that share the flag `running`. While it is true, Update
 * cycles the sprites; DragLoop sets it false and then chooses the frames and moves the pivot
 * itself. Showing the popup for a drag computes the arrow's pose once and hands the final start
 * and end to the loop. Every restart or Hide goes through StopDragLoop, which ends both the
 * coroutine and its slide.
 */
#include "screens/popups/TutorialPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Tween.h"

namespace Game::Scripts {

namespace {

// Being squared, this stands for points 0.01 units apart.
constexpr float kSameSpot = 0.0001f;   // squared distance under which from and to are one point
constexpr float kNoDirection = 0.00001f;
constexpr float kUpwardCone = 45;      // degrees either side of straight up

// Degrees from straight up (0) to the direction from `from` to `to`, turning
// anticlockwise; 0 when the two are one point.
float AngleFromUp(engine::Vector3 from, engine::Vector3 to) {
  engine::Vector2 d{to.x - from.x, to.y - from.y};
  const float length = d.Magnitude();
  d = length > kNoDirection ? d / length : engine::Vector2{};
  // atan2 measures from the x axis, hence the 90 taken off: direction (1, 1) gives 45 - 90 = -45
  // and (-1, 0) gives 180 - 90 = 90. Downward directions fall between -270 and -90, well outside
  // the upward cone.
  return std::atan2(d.y, d.x) * engine::kRad2Deg - 90;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TutorialPopup::OnEnable() {
  running = true;
  SetShown(arrow ? &arrow->gameObject() : nullptr, false);
  SetShown(mask_tut2.get(), false);
  index = 0;
  SetHandFrame(0);
  isShowing_ = true;
}

void TutorialPopup::OnDisable() { isShowing_ = false; }

void TutorialPopup::Update() {
  elapsed += engine::Time::deltaTime();
  if (elapsed > RATE && running) {
    elapsed = 0;
    // The empty check also guards the modulo against zero. Two sprites alternate 0, 1, 0.
    if (!sprites.empty()) SetHandFrame((index + 1) % static_cast<int>(sprites.size()));
  }
}

void TutorialPopup::SetHandFrame(int frame) {
  index = frame;
  engine::Image* hand = handImg.get();
  // A frame with no sprite leaves the previous picture in place.
  if (hand && frame < static_cast<int>(sprites.size())) hand->SetSprite(sprites[frame]);
}

void TutorialPopup::Show(engine::Vector3 position) {
  if (engine::RectTransform* point = pivot.get()) point->transform().SetPosition(position);
  gameObject().SetActive(true);
}

void TutorialPopup::Show(engine::Vector3 from, engine::Vector3 to, bool showArrow) {
  engine::RectTransform* arrowPivot = pivot_arrow.get();
  const engine::Vector3 apart = to - from;
  if (showArrow && apart.x * apart.x + apart.y * apart.y + apart.z * apart.z > kSameSpot) {
    float angle = AngleFromUp(from, to);
    if (std::abs(angle) <= kUpwardCone) {
      // Raising the start changes the direction, so the angle is taken again. From (0, 0) to (1,
      // 2) the angle is about -27; the start becomes (0, 0.5) and the angle about -34. The raised
      // `from` also serves the scale and the drag loop below.
      from.y += UPWARD_LIFT;
      angle = AngleFromUp(from, to);
    }
    if (arrowPivot) arrowPivot->transform().SetEulerAngles({0, 0, angle});
  }
  if (showArrow && arrowPivot) {
    arrowPivot->transform().SetPosition(from);
    // Half the distance, held between 0.5 and 1.5: 2 units give 1, while 4 units give 1.5.
    const float s = std::clamp(engine::Vector3::Distance(to, from) * 0.5f, 0.5f, 1.5f);
    arrowPivot->transform().SetLocalScale({0.75f, s, s});
  }
  isShowing_ = true;
  // Activation comes before the arrow and the loop are set, since OnEnable hides the arrow and
  // returns to point mode.
  gameObject().SetActive(true);
  SetShown(arrow ? &arrow->gameObject() : nullptr, showArrow);
  StopDragLoop();
  dragLoopRoutine = StartCoroutine(DragLoop(from, to));
}

void TutorialPopup::ShowMaskTutorial2() {
  engine::RectTransform* point = pivot.get();
  if (engine::RectTransform* hole = maskHole.get(); hole && point) {
    // Uses the pivot's position at this moment, so the hand must be placed before this call; a
    // later move does not carry the hole along.
    hole->transform().SetPosition(point->transform().position() + maskHoleOffset);
  }
  SetShown(mask_tut2.get(), true);
}

void TutorialPopup::Hide() {
  running = true;
  StopDragLoop();
  gameObject().SetActive(false);
}

void TutorialPopup::StopDragLoop() {
  if (!dragLoopRoutine.expired()) StopCoroutine(dragLoopRoutine);
  dragLoopRoutine.reset();
  // A slide left going would drag the hand of the next show along with it.
  KIT::Tween::Kill(movement_);
}

engine::Routine TutorialPopup::DragLoop(engine::Vector3 from, engine::Vector3 to) {
  running = false;
  // The slide belongs to the tween manager and may outlive the popup, so its callbacks check this
  // reference instead of using `this`.
  const engine::Ref<TutorialPopup> self(this);
  do {
    if (engine::Image* fill = arrow.get()) fill->SetFillAmount(0);
    if (engine::RectTransform* point = pivot.get()) point->transform().SetPosition(from + DRAG_HAND_OFFSET);
    SetHandFrame(1);
    co_await engine::WaitForSeconds(PRESS_SECONDS);
    movement_ = KIT::Tween::Lerp(from + DRAG_HAND_OFFSET, to + DRAG_HAND_OFFSET, MOVE_SECONDS,
                                 [self](engine::Vector3 at) {
                                   TutorialPopup* popup = self.get();
                                   if (!popup || popup->running) return;
                                   if (engine::RectTransform* point = popup->pivot.get()) point->transform().SetPosition(at);
                                 })
                    .OnUpdate([self](float seconds) {
                      TutorialPopup* popup = self.get();
                      if (!popup || popup->running) return;
                      if (engine::Image* fill = popup->arrow.get()) fill->SetFillAmount(seconds / MOVE_SECONDS);
                    });
    // Timed separately from the slide: 1.25 + 0.2 = 1.45 s, which makes a whole pass 0.4 + 1.45 +
    // 0.8 = 2.65 s.
    co_await engine::WaitForSeconds(MOVE_SECONDS + AFTER_MOVE_SECONDS);
    SetHandFrame(0);
    co_await engine::WaitForSeconds(RELEASE_SECONDS);
  } while (!running);
}

}  // namespace Game::Scripts
