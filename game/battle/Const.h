#pragma once
// The game's shared rules: board size and speeds, the fighter id rules, the
// economy (prices of bought fighters, level rewards, the gem roll of a won
// level), the stacking of damage numbers, and the two game-wide events.
//
// Fighter ids: 0 to 10 are ranged fighters of tiers 0 to 10, 100 to 110 melee
// fighters of tiers 0 to 10; the tier is id mod 100 and merging two equal
// fighters gives id + 1. A fighter of tier t weighs 2^t, as much as the
// tier-0 fighters merged into it.
//
// Prices grow by 1.175 in single precision (1.1749999523162842 widened to
// double): the powers are taken in double and the product with 100 floored.
// Rewards grow by exactly 1.25.
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Game::Battle {

class Const {
 public:
  static constexpr int MATRIX_ROW = 6;
  static constexpr int MATRIX_COL = 5;
  static constexpr engine::Vector2 MATRIX_CELL_SIZE{1.04f, 1.08f};
  static constexpr int LOOP_LEVEL = 10;
  static constexpr float CHARACTER_SPEED = 2.0f;
  static constexpr float CHARACTER_SPEED_PRE_ATTACK = 1.0f;
  static constexpr float ARROW_SPEED = 5.0f;
  static constexpr engine::Vector2 OFFSET_CHARACTER{0.0f, -0.25f};
  static constexpr const char* EVENT_HIT = "Hit";
  // Resource path under which the fighter template is registered.
  static constexpr const char* CHARACTER_TEMPLATE = "Prefabs/Character";
  static constexpr int LAST_LEVEL_TUTORIAL = 4;
  static constexpr int NUM_MAP_CHANGE_BG = 10;
  static constexpr int MERGE_HELP_DURATION = 15;
  static constexpr int DEFAULT_GEM_FOR_USER = 15;
  static constexpr int FIRST_GEM_CLAIM = 3;
  static constexpr const char* ENABLE_GEM_REMOTE_CONFIG = "enable_gem";
  static constexpr const char* LEVEL_SHOW_WIN_GEM = "level_show_win_gem";
  static constexpr const char* LEVEL_SHOW_SUMMON = "level_show_summon";
  static constexpr const char* ENABLE_DAILY_REWARD_REMOTE_CONFIG = "enable_daily";
  static constexpr const char* LEVEL_SHOW_DAILY_REWARD = "level_show_daily";
  static constexpr int DAILY_FREE_GEM = 1;
  static constexpr std::array<int, 4> DAILY_ADS_GEM{3, 5, 7, 10};
  static constexpr int INTERVAL_CLAIM_FREE_DAILY_REWARD = 3600;
  // Resource path of the pooled damage number.
  static constexpr const char* TEXT_DAMAGE = "TextDamage";

  // ---- fighter ids ----
  // True for 0 to 10 and 100 to 110.
  static bool IsCharacterIdValidate(int characterId);
  // True for the top tier of each type: 10 and 110.
  static bool IsMaximumCharacterId(int characterId);
  // 2^t with t = max(0, meleeId - 100) for t up to 10, else 1024.
  static int ConvertMeleeMultiple(int meleeId);
  // 2^t with t = max(rangeId, 0) for t up to 10, else 1024.
  static int ConvertRangeMultiple(int rangeId);

  // ---- economy ----
  static double GetPriceMelee(int multiple);
  static double GetPriceRange(int multiple);
  // Five times as much on every fifth level.
  static double GetWinCoinReward(int level);
  static double GetLoseCoinReward(int level);
  // 1, 2 or 3 gems: 41 %, 35 % and 24 %.
  static int GetRandomGemWinLevel();
  // The gems of one roll r in 0..99: 1 up to 40, 2 up to 75, 3 from 76.
  static int GemsOfRoll(int roll);
  // The hour since the last free daily gem has passed (64-bit stamps);
  // false before the save record is loaded.
  static bool CanClaimDailyRewardFree();

  // ---- damage numbers ----
  // A request that lands within 0.2 world units and 0.1 s of game time of the
  // previous request (from any source) is held back under its source; any
  // other request shows value plus what its source held back.
  static void ShowTextDamage(engine::Object* source, engine::Vector3 position, int value);
  // Forgets every held-back damage; called when a battle starts.
  static void ResetStackDamage();
  static engine::Vector3 LastTextDamagePosition();
  static float LastTimeTextDamage();
  // Where a shown number goes: the damage-number view installs itself here
  // (it takes a "TextDamage" object from the pool and starts it). With none
  // installed, numbers are computed and dropped.
  using TextDamageView = std::function<void(engine::Vector3 position, int value)>;
  static void SetTextDamageView(TextDamageView view);

  // ---- events ----
  // A new calendar day was detected.
  static engine::Event<>& OnNewDay();
  // Coins were spent; carries the amount spent.
  static engine::Event<double>& OnCoinChanged();
  // Raises OnNewDay when it has listeners.
  static void InvokeNewDay();
  static engine::ListenerToken CoinChangeAddListener(std::function<void(double)> listener);
  static bool CoinChangeRemoveListener(engine::ListenerToken token);
  template <class C>
  static engine::ListenerToken CoinChangeAddListener(C* owner, void (C::*method)(double)) {
    return OnCoinChanged().Add(owner, method);
  }
  template <class C>
  static bool CoinChangeRemoveListener(C* owner, void (C::*method)(double)) {
    return OnCoinChanged().Remove(owner, method);
  }
  // Raises OnCoinChanged with `coin` when it has listeners.
  static void CoinChangeDispatch(double coin);

 private:
  static double Price(int64_t exponent);
  static double LevelGrowth(int level);  // 1.25^level in double

  static constexpr int BASE_PRICE = 100;
  static constexpr float PRICE_MULTIPLE = 1.175f;
  static constexpr int BASE_GOLD_WIN = 100;
  static constexpr int BASE_GOLD_LOSE = 25;
  static constexpr float MUTIPLE_GOLD_PER_LEVEL = 1.25f;
  static constexpr float TEXT_DAMAGE_INTERVAL = 0.1f;
  static constexpr float TEXT_DAMAGE_DISTANCE = 0.2f;
};

}  // namespace Game::Battle
