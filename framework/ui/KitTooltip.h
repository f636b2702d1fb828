#pragma once
// One pooled tooltip: a text label shown for a while, then given back to the
// tooltip pool (KitPool) on its own.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace KIT {

class KitTooltip : public engine::Component {
 public:
  engine::Ref<engine::Text> txtTooltip;

  // Starts the show routine on the item (which must be active): the label
  // takes `content`, and after `duration` seconds of game time the item's
  // object goes back to the pool. Deactivating the item ends the routine.
  void Show(const std::string& content, float duration);

 private:
  engine::Routine ShowRoutine(std::string content, float duration);
};

}  // namespace KIT
