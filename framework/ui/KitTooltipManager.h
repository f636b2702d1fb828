#pragma once
// Short text messages over the interface ("No ads available" and the like).
//
// Show accepts at most one message per second of game time: a call less than
// a second after the last accepted one is dropped silently. An accepted
// message takes an item from the tooltip pool, lays it out as a full-width
// band 100 units high, defaultPosY above the middle of `parent`, and shows it
// for `duration` seconds of game time (3 unless told otherwise). A second
// message accepted while the first is up shows at the same place, over it;
// each leaves after its own duration. Game time is the scaled time: while
// the time scale is 0 the throttle and the display times stand still.
//
// One manager per run: its object is kept across scene loads. Every 2 s of
// game time it gives `canvas` the scene's main camera when the canvas has
// lost its camera with an unloaded scene.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class Canvas;
}

namespace KIT {

class KitTooltip;

class KitTooltipManager : public engine::Component {
 public:
  static constexpr float kDefaultDuration = 3;
  static constexpr float kMinInterval = 1;       // seconds of game time between two accepted shows
  static constexpr float kCameraCheckInterval = 2;

  // The live manager, or none.
  static KitTooltipManager* Instance();

  // Set in the scene, before the object is first active.
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::GameObject> parent;
  // The item template (a KitTooltip on its root); pooled under its name.
  std::shared_ptr<const engine::Template> kitTooltip;

  // The item of the last accepted show, or none.
  engine::Ref<KitTooltip> currentItem;
  // The next show is accepted from this game time on.
  float lastTimeShowTooltip = 0;
  float defaultPosY = 150;

  void Show(const std::string& content, float duration = kDefaultDuration);
  // Takes the current item off the screen at once and gives it back to the
  // pool (its show routine ends with it); nothing when no item is up.
  void ForceHideCurrentToolTip();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine BindCameraRoutine();
};

}  // namespace KIT
