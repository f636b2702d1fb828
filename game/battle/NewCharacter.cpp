/*
 * Runs one fighter through a battle, from building its body to removing it after death. Init must
 * come before Play, which subscribes to the contacts and picks the nearest opponent; ranged
 * fighters then attack from where they stand, while melee fighters walk up, take a standing point
 * on contact and attack from there. FightingState lets Update count time and strike, and
 * IsPreAttack marks a fighter that has already answered a contact. Blows start from animation
 * events, and a death makes the opponents aiming at the body choose again.
 */
#include "game/battle/NewCharacter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <limits>

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/core/GameSound.h"
#include "framework/core/KitPool.h"
#include "framework/core/RoutineUtils.h"
#include "framework/tween/Tween.h"
#include "game/battle/Arrow.h"
#include "game/battle/CharacterCollision2D.h"
#include "game/battle/CharacterDragDrop.h"
#include "game/battle/Const.h"
#include "game/battle/HealthBarCharacter.h"
#include "game/battle/NewGameManager.h"

namespace Game::Battle {

namespace {

using engine::Vector3;
using KIT::Template::Scripts::GameSound;

constexpr int TRACK = 1;
// Far below the orders SortLayer derives on the board: with 6 rows of 1.08 centred on the origin,
// y stays within 3.24 and the order within 324, so bodies lie under the living.
constexpr int DEAD_ORDER = -10000;
constexpr float SHADOW_SCALE_DIVISOR = 0.18f;
constexpr float CENTRE_NUDGE = 0.0001f;
constexpr float CENTRE_GAP = 0.37f;
constexpr float FADE_STEP = 1.0f / 30.0f;
constexpr float SHADOW_HIDE_AFTER_DIE = 0.5f;
constexpr float RELEASE_AFTER_DIE = 2.0f;
constexpr const char* BULLET_BONE = "Bullet";

bool Loops(SkeletonAnimationName clipName) {
  return clipName == SkeletonAnimationName::Idle || clipName == SkeletonAnimationName::Run;
}

engine::Routine FadeRoutine(engine::SkeletonAnimation* visual, float start, float end, float time) {
  // The routine runs on the fighter, whose child the skeleton is: it ends
  // with the fighter, and the skeleton cannot go first but through Init.
  engine::Ref<engine::SkeletonAnimation> body(visual);
  // Counts fixed steps, not measured time, so a late wake-up lengthens the fade instead of
  // skipping alpha values. A fade from 1 to 0 over 1 second has alpha 0.5 when elapsed is 0.5;
  // time must be above 0 because it divides.
  float elapsed = 0;
  while (elapsed <= time) {
    if (auto* live = body.get()) live->Skeleton().SetAlpha(start + (elapsed / time) * (end - start));
    elapsed += FADE_STEP;
    co_await engine::WaitForSeconds(FADE_STEP);
  }
}

}  // namespace

const char* ClipName(SkeletonAnimationName clipName) {
  switch (clipName) {
    case SkeletonAnimationName::Idle: return "Idle";
    case SkeletonAnimationName::Atk: return "Atk";
    case SkeletonAnimationName::Run: return "Run";
    case SkeletonAnimationName::Die: return "Die";
    case SkeletonAnimationName::AtkDown: return "AtkDown";
    case SkeletonAnimationName::AtkUp: return "AtkUp";
  }
  return "";
}

// ---- set-up and the fight's start and end ----

void NewCharacter::Init(NewGameManager* manager, Matrix<NewCharacter>* matrix,
                        const Config::CharacterConfig::CharacterData& data, Battle::Team team) {
  Manager = manager;

  // The old body goes first so that a second Init does not leave two skeletons under the fighter.
  // If loading fails, SkeletonVisual stays null, and the methods below test for that.
  if (auto* old = SkeletonVisual.get()) KIT::KitPool::Destroy(&old->gameObject());
  SkeletonVisual = nullptr;
  engine::SkeletonAnimation* visual = nullptr;
  try {
    visual = KIT::KitPool::Instantiate<engine::SkeletonAnimation>(data.assetPath);
    if (!visual) engine::Log::Error("fighter body without a skeleton at: " + data.assetPath);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("fighter body not loaded: ") + e.what());
  }
  if (visual) {
    engine::Transform& body = visual->transform();
    visual->gameObject().SetParent(&gameObject(), false);
    body.SetLocalPosition(Vector3(Const::OFFSET_CHARACTER));
    body.SetLocalScale(Vector3(data.scale, data.scale, data.scale));
    body.SetLocalEulerAngles(Vector3::zero());
    SkeletonVisual = visual;
  }

  // A fighter is made fresh for each spawn; a reused one starts clean too.
  KIT::Tween::Kill(movementTween);
  Unsubscribe();
  Target = nullptr;
  FightingState = false;
  IsPreAttack = false;
  DelayAfterHit = 0;

  Id = data.id;
  CurrentHealth = MaxHealth = data.hp;
  AttackDamage = data.atk;
  Team = team;
  Type = data.Type();
  ProjectilePath = data.projectilePath;
  IsAlive = true;

  if (auto* drag = dragDrop.get()) drag->Init(matrix, this);
  if (auto* bar = healthBar.get()) {
    bar->Init(team, data.healthBarOffsetY);
    bar->Show();
  }
  if (auto* shade = shadow.get()) {
    const float s = data.scale / SHADOW_SCALE_DIVISOR;
    shade->transform().SetLocalScale(Vector3(s, s, s));
    shade->SetActive(true);
  }
  if (auto* circle = stayCollision.get()) {
    circle->UpdateDataTeam(team);
    circle->UpdateDataCollider(data.attackCircleOffsetY / 100.0f, data.attackCircleRadius / 100.0f);
  }

  // Comes after Team, Type and the body are set, since they select the attack clip and its length.
  // Passing true starts the count at 0, so a ranged fighter that goes straight into fighting waits
  // one full clip before its first shot.
  UpdateTimeTracking(true);
  PlayAnimation(SkeletonAnimationName::Idle);
}

void NewCharacter::Play() {
  if (auto* contact = contactCollision.get()) contact->OnContactEnter.Add(this, &NewCharacter::TriggerEnter);
  if (auto* circle = stayCollision.get()) {
    circle->OnContactStay.Add(this, &NewCharacter::TriggerStay);
    circle->OnContactTakeDamage.Add(this, &NewCharacter::TriggerTakeDame);
  }
  CheckPosOpponent();
}

// Ends the fight for a survivor. Clearing IsAlive makes it ignore later blows and contacts and
// keeps Update from striking; among the methods here only Init sets it again, so a stopped fighter
// needs Init before another Play.
void NewCharacter::Stop() {
  StopMove();
  if (auto* visual = SkeletonVisual.get()) visual->AnimationState().SetAnimation(TRACK, "Idle", true);
  Unsubscribe();
  IsAlive = false;
}

void NewCharacter::Unsubscribe() {
  if (auto* contact = contactCollision.get()) contact->OnContactEnter.Remove(this, &NewCharacter::TriggerEnter);
  if (auto* circle = stayCollision.get()) {
    circle->OnContactStay.Remove(this, &NewCharacter::TriggerStay);
    circle->OnContactTakeDamage.Remove(this, &NewCharacter::TriggerTakeDame);
  }
}

// Besides ending the walk, this fills the attack timer, so a fighter that starts fighting after it
// strikes on its next Update instead of waiting for a whole clip.
void NewCharacter::StopMove() {
  KIT::Tween::Kill(movementTween);
  UpdateTimeTracking(false);
}

// ---- targeting and movement ----

void NewCharacter::CheckPosOpponent() {
  NewGameManager* manager = Manager.get();
  if (!manager || !manager->IsRunning()) {
    engine::Log::Error("game non running -> " + ToString());
    return;
  }
  const Battle::Team opponent = TeamMethod::ToOpponent(Team);
  if (manager->Count(opponent) == 0) {
    engine::Log::Error("game end -> " + ToString());
    return;
  }
  if (!IsAlive) {
    engine::Log::Error("character not alive -> " + ToString());
    return;
  }

  NewCharacter* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  manager->Foreach(opponent, [&](NewCharacter* other) {
    if (!other->IsAlive) return;
    const float d = GetSqrDistance(transform(), other->transform());
    if (d < best) {
      best = d;
      nearest = other;
    }
  });
  if (!nearest) {
    engine::Log::Error("not found target!");
    return;
  }

  Target = nearest;
  if (Type == Config::CharacterType::Range) {
    FightingState = true;
  } else {
    HandleMove();
  }
}

void NewCharacter::HandleMove() {
  NewCharacter* target = Target.get();
  if (!target || Type != Config::CharacterType::Melee || !IsAlive) {
    engine::Log::Error("target is null");
    return;
  }
  const Vector3 goal = target->Position();
  const float d = GetDistance(Position(), goal);
  if (!(d > 0)) {
    // Already standing on the target: the approach is over. Re-aiming from
    // here would pick the same target again at once; the contact with it
    // takes over.
    StopMove();
    Rotate();
    return;
  }
  PlayAnimation(SkeletonAnimationName::Run);
  KIT::Tween::Kill(movementTween);
  // The goal is where the target stood when the walk began; it does not follow the target, so
  // OnApproachEnd aims again on arrival. At speed 2, a distance of 3 takes 1.5 seconds.
  movementTween = KIT::Tween::Position(&transform(), goal, d / Const::CHARACTER_SPEED, KIT::PlayerLoop::PhysicsStep)
                      .OnUpdate([this](float) { Rotate(); })
                      .OnComplete([this] { OnApproachEnd(); });
}

void NewCharacter::OnApproachEnd() {
  StopMove();
  CheckPosOpponent();
  Rotate();
}

void NewCharacter::PreAttackState() {
  NewCharacter* target = Target.get();
  if (!target) return;

  const int s = engine::Random::Range(0, 2);
  const int b = engine::Random::Range(0, 35);
  float v = static_cast<float>(b) / 100.0f;
  if (s == 1) v = -v;

  const Vector3 own = Position();
  const Vector3 other = target->Position();
  const float x = own.x, y = own.y, tx = other.x, ty = other.y;
  const float r = CharacterRadius();
  const float w = std::fabs(x - tx);

  // Each side stops short of the midpoint by its radius plus offsetX. With x = 0, tx = 2, a radius
  // of 0.3 and offsetX 0, this fighter goes to 0 + 1 - 0.3 = 0.7, and an equal opponent coming
  // from the other side goes to 2 - 1 + 0.3 = 1.3.
  float newX;
  if (x < tx) {
    newX = x + w / 2 - r - offsetX;
  } else if (x > tx) {
    newX = x - w / 2 + r + offsetX;
  } else {
    // With equal x neither fighter is on the left. The nudge puts this one 0.0002 to the left, so
    // that Rotate has a direction and the opponent, when it handles its own contact, takes the
    // branch for x > tx.
    SetPosition(Vector3(x - CENTRE_NUDGE, own.y, own.z));
    target->SetPosition(Vector3(tx + CENTRE_NUDGE, other.y, other.z));
    newX = x - CENTRE_NUDGE - CENTRE_GAP - offsetX;
    Rotate();
  }

  if (Type == Config::CharacterType::Range && target->Type == Config::CharacterType::Melee) return;

  // A ranged target does not come to meet the fighter, so a melee fighter goes to its height; two
  // melee fighters meet halfway, so y = 1 and ty = 2 give about 1.5, plus the random v.
  const float newY = (Type == Config::CharacterType::Melee && target->Type == Config::CharacterType::Range)
                         ? ty + v
                         : (y + ty - 0.001f) / 2 + v;

  if (Type != Config::CharacterType::Melee) {
    engine::Log::Error("target is null");
    return;
  }
  const Vector3 goal(newX, newY, 0);
  PlayAnimation(SkeletonAnimationName::Run);
  KIT::Tween::Kill(movementTween);
  const float duration = GetDistance(Position(), goal) / Const::CHARACTER_SPEED_PRE_ATTACK;
  if (!(duration > 0)) {
    // Already at the standing point: a move of no length ends at once (a
    // tween of no length would never complete).
    OnPlacingEnd();
    return;
  }
  movementTween = KIT::Tween::Position(&transform(), goal, duration, KIT::PlayerLoop::PhysicsStep)
                      .OnUpdate([this, newX](float) {
                        Rotate();
                        // Runs after Rotate so that it wins: during this walk the body faces where
                        // it is going, which may be away from the target. OnPlacingEnd turns it
                        // back to the target.
                        Flip(Position().x > newX ? -1 : 1);
                      })
                      .OnComplete([this] { OnPlacingEnd(); });
}

void NewCharacter::OnPlacingEnd() {
  FightingState = true;
  StopMove();
  Rotate();
}

// ---- contacts and damage ----

bool NewCharacter::CanReactTo(NewCharacter* other) const {
  NewGameManager* manager = Manager.get();
  return manager && manager->IsRunning() && other && other->Team != Team && other->IsAlive && IsAlive &&
         !IsPreAttack && !FightingState;
}

void NewCharacter::TriggerEnter(engine::Collider2D& other) {
  if (!CanReactTo(other.gameObject().GetComponentInParent<NewCharacter>())) return;
  StopMove();
  CheckPosOpponent();
}

void NewCharacter::TriggerStay(engine::Collider2D& other) {
  NewCharacter* fighter = other.gameObject().GetComponentInParent<NewCharacter>();
  if (!CanReactTo(fighter)) return;
  StopMove();
  Target = fighter;
  PreAttackState();
  // A stay contact can be reported again while the fighters touch. The flag makes CanReactTo
  // refuse the repeats, which would otherwise restart the walk with a new random offset; it holds
  // until reAim or Init clears it.
  IsPreAttack = true;
}

void NewCharacter::TriggerTakeDame(int damage) { TakeDamage(damage); }

void NewCharacter::TakeDamage(int dmg) {
  // A fighter dies once: a blow landing on a body already dead (or on a
  // stopped survivor) changes nothing.
  if (!IsAlive) return;
  // A blow of 50 on 30 health leaves 0, not -20, so the test for death can be an equality.
  CurrentHealth = std::max(engine::SubtractSaturated(CurrentHealth, dmg), 0);
  HealthBarCharacter* bar = healthBar.get();
  if (Team == Battle::Team::Enemy && bar) bar->ShowTextDamage(dmg);
  if (CurrentHealth == 0) {
    HandleDie();
  } else if (bar) {
    bar->SetProgress(static_cast<float>(CurrentHealth) / static_cast<float>(MaxHealth));
  }
}

// ---- attacks ----

void NewCharacter::Update() {
  NewGameManager* manager = Manager.get();
  if (!manager || manager->IsPauseGameByAds() || !manager->IsRunning() || !Target) return;
  if (FightingState && IsAlive) {
    TimeTracking += engine::Time::deltaTime();
    if (TimePerHit <= TimeTracking) {
      HandleAttack();
      TimeTracking = 0;
    }
  }
  if (IsAlive) SortLayer();
}

void NewCharacter::HandleAttack() {
  Rotate();
  if (Type == Config::CharacterType::Range) {
    // The arrow keeps the target from when the shot began, even if Target changes before the hit
    // event fires. The melee branch reads Target at the event instead and deals no damage if it
    // has become null.
    const engine::Ref<NewCharacter> aim = Target;
    const SkeletonAnimationName clip =
        Team == Battle::Team::Player ? SkeletonAnimationName::AtkUp : SkeletonAnimationName::AtkDown;
    PlayAnimation(clip, [this, aim](const engine::SkeletonEvent& e) {
      if (e.name != Const::EVENT_HIT) return;
      std::optional<Vector3> bullet;
      if (auto* visual = SkeletonVisual.get()) bullet = visual->BoneWorldPosition(BULLET_BONE);
      if (!bullet) {
        engine::Log::Warning("no bone \"Bullet\" on " + ToString() + "; the arrow starts at the fighter");
        bullet = Position();
      }
      ShootArrow(aim, *bullet);
    });
    return;
  }

  float length = 0;
  FindDuration(SkeletonAnimationName::Atk, length);
  PlayAnimation(SkeletonAnimationName::Atk, [this, length](const engine::SkeletonEvent& e) {
    if (e.name != Const::EVENT_HIT) return;
    // The rest of the swing after the blow: a clip of 1.0 with the hit at 0.4 leaves 0.6. It must
    // be stored before TakeDamage, because a killing blow runs the victim's HandleDie at once and
    // that reads it.
    DelayAfterHit = length - e.time;
    if (NewCharacter* target = Target.get()) {
      target->TakeDamage(AttackDamage);
      GameSound::Instance().RangeAtkSfx();
    }
  });
}

void NewCharacter::ShootArrow(const engine::Ref<NewCharacter>& aim, Vector3 bulletPosition) {
  engine::GameObject* projectile = nullptr;
  try {
    projectile = KIT::KitPool::Instantiate(ProjectilePath);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("arrow not loaded: ") + e.what());
  }
  if (!projectile) return;
  auto* arrow = projectile->AddComponent<Arrow>();
  projectile->transform().SetPosition(bulletPosition);
  projectile->transform().SetLocalScale(Vector3::one());
  arrow->Init(AttackDamage, Team);
  NewCharacter* enemy = aim.get();
  arrow->StartFlying(enemy ? enemy->Position() : bulletPosition, enemy);
  GameSound::Instance().MeleeAtkSfx();
}

// ---- death ----

void NewCharacter::HandleDie() {
  StopMove();
  if (auto* bar = healthBar.get()) bar->Hide();
  SortLayer(DEAD_ORDER);

  NewGameManager* manager = Manager.get();
  if (manager) manager->RemoveCharacter(this);

  // Has to run while IsAlive is still true, as PlayAnimation refuses every clip but Idle for a
  // dead fighter. With a Die clip of 1 second the fade starts at 1, the shadow goes at 1.5 and the
  // object is given up at 3.
  const float d = PlayAnimation(SkeletonAnimationName::Die);
  if (d > 0) {
    KIT::Utils::RoutineUtils::WaitInvoke(this, d, [this] { FadeAlphaColor(1, 0, 1); });
    KIT::Utils::RoutineUtils::WaitInvoke(this, d + SHADOW_HIDE_AFTER_DIE, [this] {
      if (auto* shade = shadow.get()) shade->SetActive(false);
    });
    KIT::Utils::RoutineUtils::WaitInvoke(this, d + RELEASE_AFTER_DIE, [this] { KIT::KitPool::Destroy(&gameObject()); });
  }
  IsAlive = false;

  if (!manager) return;
  const int left = manager->Count(Team);
  manager->Foreach(TeamMethod::ToOpponent(Team), [this, left](NewCharacter* opponent) {
    if (opponent->Target.get() != this) return;
    opponent->Target = nullptr;
    if (left <= 0) return;
    // Holds a Ref rather than the pointer, because the delayed call may come after the opponent
    // has been destroyed.
    auto reAim = [ref = engine::Ref<NewCharacter>(opponent)] {
      NewCharacter* live = ref.get();
      if (!live) return;
      live->FightingState = false;
      live->IsPreAttack = false;
      live->CheckPosOpponent();
    };
    // A melee opponent finishes its swing first, as the Run clip would otherwise cut the attack
    // short. DelayAfterHit is 0 until its first blow, and then it aims again at once.
    if (opponent->Type == Config::CharacterType::Melee && opponent->DelayAfterHit != 0) {
      KIT::Tween::Wait(std::fabs(opponent->DelayAfterHit), reAim);
    } else {
      reAim();
    }
  });
}

// ---- animation ----

void NewCharacter::UpdateTimeTracking(bool resetTime) {
  // Must pick the same clip as HandleAttack, so that the time between strikes equals the length of
  // the clip that plays. If the clip is not found, both timing fields keep their values.
  SkeletonAnimationName clip = SkeletonAnimationName::Atk;
  if (Type == Config::CharacterType::Range)
    clip = Team == Battle::Team::Player ? SkeletonAnimationName::AtkUp : SkeletonAnimationName::AtkDown;
  float length = 0;
  if (!FindDuration(clip, length)) return;
  TimePerHit = length;
  TimeTracking = resetTime ? 0 : TimePerHit;
}

bool NewCharacter::FindDuration(SkeletonAnimationName clipName, float& duration) const {
  duration = 0;
  const engine::SkeletonAnimation* visual = SkeletonVisual.get();
  if (!visual || !visual->skeletonData()) return false;
  const engine::Animation* clip = visual->skeletonData()->FindAnimation(ClipName(clipName));
  if (!clip) return false;
  duration = clip->duration;
  return true;
}

float NewCharacter::PlayAnimation(SkeletonAnimationName clipName) {
  return PlayAnimation(clipName, [](const engine::SkeletonEvent&) {});
}

float NewCharacter::PlayAnimation(SkeletonAnimationName clipName,
                                  std::function<void(const engine::SkeletonEvent&)> callback) {
  const char* name = ClipName(clipName);
  if (clipName != SkeletonAnimationName::Idle && !IsAlive) {
    engine::Log::Info(std::string("character play animation ") + name + " (not alive)");
    return 0;
  }
  float duration = 0;
  engine::SkeletonAnimation* visual = SkeletonVisual.get();
  if (!FindDuration(clipName, duration)) {
    engine::Log::Error(std::string("Not found animation clip ") + name + " in " +
                       (visual ? visual->gameObject().name() : ToString()));
    return 0;
  }
  // The body cannot be null here, since FindDuration succeeds only with one. All clips share one
  // track, so a new clip replaces the one playing.
  auto entry = visual->AnimationState().SetAnimation(TRACK, name, Loops(clipName));
  if (entry && callback) {
    // Callbacks passed in by HandleAttack capture this, so the Ref checks that the fighter still
    // exists before an event reaches them.
    entry->Event.Add([self = engine::Ref<NewCharacter>(this), callback = std::move(callback)](
                         engine::TrackEntry&, const engine::SkeletonEvent& e) {
      if (self.alive()) callback(e);
    });
  }
  return duration;
}

void NewCharacter::FadeAlphaColor(float start, float end, float time) {
  engine::SkeletonAnimation* visual = SkeletonVisual.get();
  if (!visual) return;
  StartCoroutine(FadeRoutine(visual, start, end, time));
}

// ---- facing, drawing order, place ----

void NewCharacter::Rotate() {
  NewCharacter* target = Target.get();
  if (!target) return;
  Flip(Position().x > target->Position().x ? -1 : 1);
}

// Half a turn about the y axis mirrors the flat body. Only the skeleton's transform turns, so the
// fighter's own position and walking are unaffected.
void NewCharacter::Flip(int direction) {
  if (auto* visual = SkeletonVisual.get())
    visual->transform().SetLocalEulerAngles(direction <= 0 ? Vector3(0, 180, 0) : Vector3::zero());
}

void NewCharacter::SortLayer() {
  // Fighters lower on the board get the higher order and draw in front: y = 1.5 gives -150 and y =
  // -2 gives 200.
  SortLayer(static_cast<int>(std::nearbyint(-100.0f * Position().y)));
}

void NewCharacter::SortLayer(int order) {
  if (auto* visual = SkeletonVisual.get()) visual->SetSortingOrder(order);
}

void NewCharacter::SetLayer(const std::string& layerName) {
  if (auto* visual = SkeletonVisual.get()) visual->SetSortingLayerName(layerName);
}

void NewCharacter::SetPosition(Vector3 position) { transform().SetPosition(position); }

Vector3 NewCharacter::Position() const { return transform().position(); }

float NewCharacter::GetDistance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

float NewCharacter::GetSqrDistance(const engine::Transform& a, const engine::Transform& b) {
  const Vector3 d = a.position() - b.position();
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

float NewCharacter::CharacterRadius() const {
  const CharacterCollision2D* circle = stayCollision.get();
  return circle ? circle->Radius() : 0;
}

HealthBarCharacter* NewCharacter::HealthBar() const { return healthBar.get(); }

std::string NewCharacter::ToString() const { return gameObject().name(); }

}  // namespace Game::Battle
