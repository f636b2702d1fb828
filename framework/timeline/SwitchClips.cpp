/*
 * Each clip acts on its first progress step after a start; a flag cleared by OnStart blocks the
 * later steps.
 */
#include "framework/timeline/SwitchClips.h"

#include "engine/core/GameObject.h"

namespace KIT::Timeline {

void Active::OnProgress(float progress) {
  engine::Transform* target = Component();
  if (!target || Changed) return;
  Changed = true;
  target->gameObject().SetActive(active);
}

void Event::OnProgress(float progress) {
  if (hasPlayer) return;
  hasPlayer = true;
  clipEvent.Invoke();
}

}  // namespace KIT::Timeline
