#pragma once
// The common life of the four per-aspect components: each applies its
// entry for the screen when it is created, again when the interface
// rectangle of its object changes size, and again whenever the screen
// changes (a resized window), so the scene follows the screen live.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace KIT {

class KitScreenFit : public engine::Component {
 protected:
  // Sets what the entry for the screen says; changes nothing when no entry
  // is chosen.
  virtual void Apply() = 0;

  void Awake() override;
  void OnDestroy() override;

 private:
  void ApplyGuarded();

  engine::ListenerToken screenListener_ = 0;
  engine::Ref<engine::RectTransform> rect_;
  engine::ListenerToken rectListener_ = 0;
};

}  // namespace KIT
