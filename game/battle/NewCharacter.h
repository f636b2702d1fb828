#pragma once
// One fighter on the board. The level manager makes it from the fighter
// template and its config record (Init); in a battle (Play) it picks the
// nearest living opponent, walks up to it (melee) or shoots at it from where
// it stands (ranged), attacks on a timer whose period is the length of its
// attack clip, deals the damage on the clip's "Hit" event, takes damage and
// dies with a fixed sequence of timed steps.
//
// States: created (Init) -> seeking (Play, a re-aim, the end of an approach)
// -> approaching (melee, HandleMove) -> placing (PreAttackState) -> fighting
// (FightingState) -> dead (HandleDie) or stopped (Stop, a survivor).
//
// Movement runs on the tween manager's physics-step pass, so an advert pause
// holds it; the attack timer stands still while the manager's
// IsPauseGameByAds is set. The death sequence runs as routines on the fighter.
// A placing move of no length ends at once (the fighter fights at once); an
// approach that starts on the target's own spot is over at once and leaves
// the rest to the contact. A fighter takes blows only while alive, so it
// dies once.
//
// Facing: the skeleton turns 180 degrees about the vertical axis to face
// left. Drawing order: -100 x the fighter's height, halves to even, so lower
// fighters are drawn in front.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/tween/TweenCore.h"
#include "game/battle/Cell.h"
#include "game/battle/Matrix.h"
#include "game/battle/Team.h"
#include "game/config/CharacterConfig.h"
#include "game/config/CharacterType.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace Game::Battle {

class NewGameManager;
class CharacterDragDrop;
class CharacterCollision2D;
class HealthBarCharacter;

// The clips a fighter's skeleton holds, looked up by the value's name.
enum class SkeletonAnimationName : int32_t { Idle = 0, Atk = 1, Run = 2, Die = 3, AtkDown = 4, AtkUp = 5 };

// "Idle", "Atk", "Run", "Die", "AtkDown", "AtkUp".
const char* ClipName(SkeletonAnimationName clipName);

class NewCharacter : public engine::Component {
 public:
  // ---- set on the template ----
  // The body's contact trigger: its enter events make the fighter re-aim.
  engine::Ref<CharacterCollision2D> contactCollision;
  // The attack circle: its stay events start the pre-attack move, and
  // arrows deliver their damage through it.
  engine::Ref<CharacterCollision2D> stayCollision;
  // Extra horizontal gap a melee fighter keeps from its target.
  float offsetX = 0;
  engine::Ref<CharacterDragDrop> dragDrop;
  engine::Ref<HealthBarCharacter> healthBar;
  engine::Ref<engine::GameObject> shadow;

  // ---- set by Init and the fight ----
  engine::Ref<NewGameManager> Manager;
  // The body, made from the record's assetPath; a child of the fighter. It
  // is also the renderer that carries the drawing order.
  engine::Ref<engine::SkeletonAnimation> SkeletonVisual;
  Battle::Team Team = Battle::Team::Player;
  int Id = 0;
  std::string ProjectilePath;
  engine::Ref<NewCharacter> Target;
  Config::CharacterType Type = Config::CharacterType::Melee;
  int AttackDamage = 0;
  int CurrentHealth = 0;  // never below 0
  int MaxHealth = 0;
  bool IsAlive = false;        // from Init until death or Stop
  bool FightingState = false;  // attacking on the timer
  bool IsPreAttack = false;    // a pre-attack move has been started
  float TimeTracking = 0;      // seconds gathered toward the next attack
  float TimePerHit = 1;        // the length of the attack clip once known
  float DelayAfterHit = 0;     // after a melee hit: the rest of the attack clip
  // Kept by the level manager and the drag code.
  Battle::Cell Cell;
  KIT::TweenCore movementTween;

  // Sets the fighter up from its record: a fresh body from data.assetPath,
  // stats, drag component, health bar, shadow, attack circle, idle.
  void Init(NewGameManager* manager, Matrix<NewCharacter>* matrix, const Config::CharacterConfig::CharacterData& data,
            Battle::Team team);
  // Joins the fight: listens to the relays and picks a target.
  void Play();
  // Leaves the fight as a survivor: idle, deaf to the relays, not alive.
  void Stop();
  // Kills the movement, then UpdateTimeTracking(false).
  void StopMove();

  // Picks the nearest living opponent (ties: the first in the opponent set)
  // and goes for it.
  void CheckPosOpponent();
  // The melee approach: runs to where the target stands now.
  void HandleMove();
  // The melee placement next to the target, then fighting.
  void PreAttackState();

  // Contact reactions (relay events carry the other collider).
  void TriggerEnter(engine::Collider2D& other);
  void TriggerStay(engine::Collider2D& other);
  // The handler of arrow hits on the attack circle.
  void TriggerTakeDame(int damage);
  void TakeDamage(int dmg);

  void HandleAttack();
  void HandleDie();

  // Reads TimePerHit from the attack clip; TimeTracking becomes 0 when
  // resetTime, else TimePerHit (the next frame of fighting strikes).
  void UpdateTimeTracking(bool resetTime);
  // False and 0 when the skeleton lacks the clip.
  bool FindDuration(SkeletonAnimationName clipName, float& duration) const;
  // Plays the clip on track 1 (looping for Idle and Run); returns its length,
  // or 0 when it did not play. The callback gets every event of this play.
  float PlayAnimation(SkeletonAnimationName clipName);
  float PlayAnimation(SkeletonAnimationName clipName, std::function<void(const engine::SkeletonEvent&)> callback);

  // Faces the target.
  void Rotate();
  // Right for direction > 0, left otherwise.
  void Flip(int direction);
  // Drawing order from the height, or the given order.
  void SortLayer();
  void SortLayer(int order);
  // The body's sorting layer (the drag lifts it to "Behind_UI").
  void SetLayer(const std::string& layerName);

  void SetPosition(engine::Vector3 position);
  engine::Vector3 Position() const;
  static float GetDistance(engine::Vector3 a, engine::Vector3 b);
  static float GetSqrDistance(const engine::Transform& a, const engine::Transform& b);

  // A routine fading the skeleton's alpha from start to end in steps of
  // 1/30 s of scaled time.
  void FadeAlphaColor(float start, float end, float time);

  float CharacterRadius() const;
  float CharacterOffsetX() const { return offsetX; }
  HealthBarCharacter* HealthBar() const;
  // The scene object's name.
  std::string ToString() const;

 protected:
  void Update() override;

 private:
  void Unsubscribe();
  bool CanReactTo(NewCharacter* other) const;
  void ShootArrow(const engine::Ref<NewCharacter>& aim, engine::Vector3 bulletPosition);
  void OnApproachEnd();
  void OnPlacingEnd();
};

}  // namespace Game::Battle
