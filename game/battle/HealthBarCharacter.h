#pragma once
// The bar above a fighter: an outline (blue for the player, red for
// enemies), the health fill and a trailing fill that shows the health just
// lost, catching up over 0.3 s. The fills are cut by the renderer property
// "_FillAmount". While its fighter is dragged the whole bar is lifted to the
// sorting layer "Behind_UI"; Default puts every renderer back on the layer it
// was authored with.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/TweenCore.h"
#include "game/battle/HealthBarOrderMode.h"
#include "game/battle/Team.h"

namespace Game::Battle {

class HealthBarCharacter : public engine::Component {
 public:
  static constexpr float TRAIL_DURATION = 0.3f;
  static constexpr const char* FILL_AMOUNT = "_FillAmount";
  static constexpr const char* DRAG_LAYER = "Behind_UI";

  // ---- set on the template ----
  engine::Ref<engine::GameObject> container;  // the whole bar
  engine::Ref<engine::GameObject> pivot;      // where damage numbers start
  std::shared_ptr<const engine::Sprite> spriteRed;   // enemy outline
  std::shared_ptr<const engine::Sprite> spriteBlue;  // player outline
  engine::Ref<engine::SpriteRenderer> sp_value;
  engine::Ref<engine::SpriteRenderer> sp_gray;
  engine::Ref<engine::SpriteRenderer> sp_outline;
  std::vector<engine::Ref<engine::SpriteRenderer>> allSpriteRenderer;

  // Each renderer's authored layer, remembered when the bar is created.
  std::vector<std::string> allLayerName;
  float prevPercent = 1;  // what the trailing fill shows
  KIT::TweenCore progressTween;

  // Resets to full, tints for the side, moves the bar to (0, localY, 0).
  void Init(Battle::Team team, float localY);
  void Show();
  void Hide();
  // The health fill at once; the trailing fill follows from where it stands.
  void SetProgress(float percent);
  // A damage number at the pivot (stacked by Const::ShowTextDamage).
  void ShowTextDamage(int dmg);
  void SetOrderLayer(HealthBarOrderMode mode);
  void SetValueForValueSprite(float value);
  void SetValueForGraySprite(float value);
  void ActiveGray();
  void RecycleGray();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetFills();
};

}  // namespace Game::Battle
