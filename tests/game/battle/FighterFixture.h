#pragma once
// A small battle for the fighter's tests: a level manager with its board,
// a fighter template built like the game's (two relays, drag component, bar,
// shadow), a body skeleton with known clip lengths, an arrow and a damage
// number template. Fighters are placed by hand at exact positions; frames are
// stepped 0.02 s each, so every frame runs exactly one physics step.
//
// The body's clips: Idle 1 s and Run 0.5 s (looping), Atk 1 s with "Hit" at
// 0.8 s, AtkUp and AtkDown 0.6 s with "Hit" at 0.3 s, Die 0.5 s. Its "Bullet"
// bone stands 0.5 above the body's origin.
#include <functional>
#include <string>

#include "RuntimeFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/battle/CharacterCollision2D.h"
#include "game/battle/Matrix.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
#include "game/battle/Team.h"
#include "game/config/CharacterType.h"

namespace fighter_test {

inline constexpr const char* kBodyPath = "Test/FighterBody";
inline constexpr const char* kArrowPath = "Test/Arrow";
inline constexpr float kFrame = 0.02f;
inline constexpr float kAtkLength = 1.0f;
inline constexpr float kAtkHit = 0.8f;
inline constexpr float kRangedAtkLength = 0.6f;
inline constexpr float kDieLength = 0.5f;
inline constexpr float kAttackRadius = 0.25f;  // the attack circle's radius of every test fighter

struct FighterSpec {
  Game::Config::CharacterType type = Game::Config::CharacterType::Melee;
  int hp = 1000;
  int atk = 10;
};

// Runs a callback in every late update, after the frame's tweens and before
// the end-of-frame destroys.
class LateProbe : public engine::Component {
 public:
  std::function<void()> onLateUpdate;

 protected:
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

class FighterTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override;

  Game::Battle::NewCharacter* Spawn(Game::Battle::Team team, engine::Vector3 position, FighterSpec spec = {});
  // Deactivates the fighter's two relays: it neither touches nor is touched.
  static void Mute(Game::Battle::NewCharacter* fighter);
  // The name of the clip playing on the body's track 1, or "".
  static std::string Clip(const Game::Battle::NewCharacter* fighter);

  void Frames(int count);
  // Frames of 0.02 s until `seconds` have passed (rounded to frames).
  void Run(float seconds);

  Game::Battle::NewGameManager* manager = nullptr;
  Game::Battle::Matrix<Game::Battle::NewCharacter>* board = nullptr;
  engine::GameObject* level = nullptr;
};

}  // namespace fighter_test
