#pragma once
// The steps that pointer input modules share: one record per pointer id,
// the mouse's state, the press and release of a pointer, and the move
// (enter and exit) and drag steps. A module fills a record from its pointer,
// does its press and release, then runs ProcessMove and ProcessDrag on it.
#include <array>
#include <map>
#include <memory>

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerInputModule : public BaseInputModule {
 public:
  // Presses closer together than this, on the same object, count up.
  static constexpr float kDoubleClickTime = 0.3f;
  static constexpr double kClockSlack = 1e-5;
  // The records of the mouse's left, right and middle buttons, apart from
  // the fingers' ids.
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

 protected:
  // One mouse button this frame: whether it went down or up, and its record.
  struct MouseButtonEventData {
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    PointerEventData* buttonData = nullptr;
  };
  // Left, right and middle, in the order of PointerEventData::InputButton.
  using MouseState = std::array<MouseButtonEventData, 3>;

  // The record for `id` in `data`; made when missing and `create` is set.
  // True when it was just made.
  bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(int id);
  // Exit events to every pointer's entered object, then no records and no
  // selected object.
  void ClearSelection();
  // Drops the event system's selection when the object under a press is not
  // the selected one (or under it).
  void DeselectIfSelectionChanged(GameObject* currentOverGo, PointerEventData& data);

  // The mouse's three records, filled from engine::Input: position, delta,
  // scroll delta and what lies under the pointer (the right and middle
  // records copy the left one's).
  MouseState& GetMousePointerEventData();

  // The press of a pointer over `current`: pointer down, the click target
  // and count, the potential drag. `sendEnter` first moves the pointer's
  // enter to `current` (a touch does, the mouse does not).
  void PressPointer(PointerEventData& data, GameObject* current, bool sendEnter);
  // Its release over `current`: pointer up, the click when it is still the
  // click target, drop and end drag when dragging. Enter and exit are the
  // caller's.
  void ReleasePointer(PointerEventData& data, GameObject* current);

  // Enter and exit as the object under the pointer changes.
  void ProcessMove(PointerEventData& data);
  // Begins a drag once the press has moved past the event system's drag
  // threshold (the pressed object then gets its pointer up and will not be
  // clicked), and sends drag while it moves.
  void ProcessDrag(PointerEventData& data);

  std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;

 private:
  MouseState m_MouseState;
};

}  // namespace engine
