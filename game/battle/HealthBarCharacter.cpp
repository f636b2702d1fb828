/*
 * Drives the health bar of one fighter through two fill sprites whose visible share is a renderer
 * property. SetProgress cuts the health fill at once and starts a tween that moves the trailing
 * fill on from prevPercent, replacing a tween that is still running. Init and OnEnable begin with
 * both fills full. Awake has to record the sorting layers before SetOrderLayer can restore them.
 */
#include "game/battle/HealthBarCharacter.h"

#include "engine/core/Math.h"
#include "framework/tween/Tween.h"
#include "game/battle/Const.h"

namespace Game::Battle {

namespace {
constexpr engine::Color PLAYER_FILL{6 / 255.0f, 172 / 255.0f, 255 / 255.0f, 1};
constexpr engine::Color ENEMY_FILL{238 / 255.0f, 63 / 255.0f, 22 / 255.0f, 1};
}  // namespace

void HealthBarCharacter::Awake() {
  allLayerName.clear();
  for (const auto& renderer : allSpriteRenderer) {
    // An empty renderer slot still gets a name, because SetOrderLayer pairs the two lists by index
    // and a skipped slot would shift the layers after it.
    allLayerName.push_back(renderer ? renderer->sortingLayerName() : std::string("Default"));
  }
}

void HealthBarCharacter::OnEnable() { ResetFills(); }

void HealthBarCharacter::OnDisable() { KIT::Tween::Kill(progressTween); }

void HealthBarCharacter::ResetFills() {
  // Killed first, since a tween still running would write its old values over the full fills on
  // its next step.
  KIT::Tween::Kill(progressTween);
  prevPercent = 1;
  SetValueForValueSprite(1);
  SetValueForGraySprite(1);
  RecycleGray();
}

void HealthBarCharacter::Init(Battle::Team team, float localY) {
  ResetFills();
  const bool player = team == Battle::Team::Player;
  if (auto* outline = sp_outline.get()) outline->SetSprite(player ? spriteBlue : spriteRed);
  if (auto* fill = sp_value.get()) fill->SetColor(player ? PLAYER_FILL : ENEMY_FILL);
  if (auto* bar = container.get()) bar->transform().SetLocalPosition(engine::Vector3(0, localY, 0));
}

void HealthBarCharacter::Show() {
  if (auto* bar = container.get()) bar->SetActive(true);
  SetOrderLayer(HealthBarOrderMode::Default);
}

void HealthBarCharacter::Hide() {
  if (auto* bar = container.get()) bar->SetActive(false);
}

void HealthBarCharacter::SetProgress(float percent) {
  ActiveGray();
  SetValueForValueSprite(percent);
  KIT::Tween::Kill(progressTween);
  engine::Ref<HealthBarCharacter> self(this);
  // Starting at prevPercent keeps the trail continuous under quick hits: if health falls to 0.6
  // and a second hit to 0.4 lands while the trail stands at 0.8, the new tween runs from 0.8 to
  // 0.4.
  progressTween = KIT::Tween::Lerp(prevPercent, percent, TRAIL_DURATION,
                                   [self](float value) {
                                     if (auto* live = self.get()) {
                                       live->prevPercent = value;
                                       live->SetValueForGraySprite(value);
                                     }
                                   })
                      .OnComplete([self] {
                        if (auto* live = self.get()) live->RecycleGray();
                      });
}

void HealthBarCharacter::ShowTextDamage(int dmg) {
  const engine::GameObject* origin = pivot.get();
  Const::ShowTextDamage(&gameObject(), origin ? origin->transform().position() : transform().position(), dmg);
}

void HealthBarCharacter::SetOrderLayer(HealthBarOrderMode mode) {
  for (size_t i = 0; i < allSpriteRenderer.size(); ++i) {
    engine::SpriteRenderer* renderer = allSpriteRenderer[i].get();
    if (!renderer) continue;
    if (mode == HealthBarOrderMode::DragDrop) {
      renderer->SetSortingLayerName(DRAG_LAYER);
    } else if (i < allLayerName.size()) {
      renderer->SetSortingLayerName(allLayerName[i]);
    }
  }
}

void HealthBarCharacter::SetValueForValueSprite(float value) {
  if (auto* fill = sp_value.get()) fill->SetFloat(FILL_AMOUNT, value);
}

void HealthBarCharacter::SetValueForGraySprite(float value) {
  if (auto* trail = sp_gray.get()) trail->SetFloat(FILL_AMOUNT, value);
}

void HealthBarCharacter::ActiveGray() {
  if (auto* trail = sp_gray.get()) trail->gameObject().SetActive(true);
}

void HealthBarCharacter::RecycleGray() {
  if (auto* trail = sp_gray.get()) trail->gameObject().SetActive(false);
}

}  // namespace Game::Battle
