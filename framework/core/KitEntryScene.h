#pragma once
// The start-up component of the entry scene, the base of the game's entry
// scene. Set `enableDebug` and `orientation` before the object joins the
// scene (in the constructor or while building it detached): the creation
// step reads them.
//
// Creation step (Awake), in this order: target frame rate 60, run in
// background, vertical sync off, the engine log switched by `enableDebug`
// (off drops every message, errors included), the orientation preference
// rewritten with `orientation`, the object kept across scene loads,
// Instance() set, then OnAwake().
//
// Start step (before the first frame): CheckNewGame(), InitService(),
// OnStart().
//
// The hooks, for the derived entry scene: OnAwake, OnStart and OnNewGame are
// empty; OnDestroy clears Instance(); InitService counts one more app open.
// An override of OnDestroy calls the base.
#include "engine/core/Component.h"
#include "framework/core/KitOrientation.h"

namespace KIT {

class KitEntryScene : public engine::Component {
 public:
  // The live entry scene, or nullptr.
  static KitEntryScene* Instance();

  // First run (no entry under "app_new_game"): the app-open count is set to
  // 0, vibration, music and sound are switched on (each written through),
  // the int 1 is written under "app_new_game" without a flush of its own (the
  // next flush stores it), then OnNewGame(). Any later run: nothing.
  void CheckNewGame();

  bool enableDebug = true;
  KitOrientation orientation = KitOrientation::Landscape;

 protected:
  void Awake() final;
  void Start() final;

  virtual void OnAwake() {}
  virtual void OnStart() {}
  void OnDestroy() override;
  virtual void OnNewGame() {}
  // Adds one to the app-open count, written through.
  virtual void InitService();
};

}  // namespace KIT
