/*
 * Shows a text and gives its own object back to the pool after a timed wait, in one coroutine.
 */
#include "framework/ui/KitTooltip.h"

#include "engine/ui/Text.h"
#include "framework/core/KitPool.h"

namespace KIT {

void KitTooltip::Show(const std::string& content, float duration) { StartCoroutine(ShowRoutine(content, duration)); }

// The string is taken by value so that the coroutine owns its copy.
engine::Routine KitTooltip::ShowRoutine(std::string content, float duration) {
  if (engine::Text* label = txtTooltip.get()) label->SetText(content);
  co_await engine::WaitForSeconds(duration);
  KitPool::Destroy(&gameObject());
}

}  // namespace KIT
