#pragma once
// The steps that pointer input modules share: one record per pointer id,
// and the move (enter and exit) and drag steps. A module fills a record from
// its pointer, does its press and release, then runs ProcessMove and
// ProcessDrag on it.
#include <map>
#include <memory>

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerInputModule : public BaseInputModule {
 public:
  // Presses closer together than this, on the same object, count up.
  static constexpr float kDoubleClickTime = 0.3f;

 protected:
  // The record for `id` in `data`; made when missing and `create` is set.
  // True when it was just made.
  bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(int id);
  // Exit events to every pointer's entered object, then no records.
  void ClearSelection();

  // Enter and exit as the object under the pointer changes.
  void ProcessMove(PointerEventData& data);
  // Begins a drag once the press has moved past the event system's drag
  // threshold (the pressed object then gets its pointer up and will not be
  // clicked), and sends drag while it moves.
  void ProcessDrag(PointerEventData& data);

  std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;
};

}  // namespace engine
