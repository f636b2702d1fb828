/*
 * Holds the battle's shared rules: valid fighter ids, tier weights, prices, coin and gem rewards,
 * and whether the free daily reward is due. The rest works on one state object per run, with two
 * events, the damage text view and the data that thins out damage texts. ShowTextDamage either
 * shows a number or holds it back under its source, and a later shown number of that source
 * includes the held sum.
 */
#include "game/battle/Const.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/core/KitTime.h"
#include "game/data/GameData.h"

namespace Game::Battle {
namespace {

// The per-run state of Const: events, the last damage request and the damage
// held back per source.
struct ConstState {
  engine::Event<> onNewDay;
  engine::Event<double> onCoinChanged;
  engine::Vector3 lastTextDamagePosition{99, 99, 99};
  float lastTimeTextDamage = 0;
  // Ordered by ownership, so a key stays usable after its object has died and does not keep the
  // object alive.
  std::map<std::weak_ptr<engine::Object>, int64_t, std::owner_less<std::weak_ptr<engine::Object>>> stacksDamage;
  Const::TextDamageView textDamageView;
};

ConstState& State() { return engine::Runtime::Current().Global<ConstState>(); }

// Tier 3 weighs 8; from tier 10 on the weight stays 1024, which also keeps the shift within int.
// Callers clamp negative tiers to 0 first.
int WeightOfTier(int64_t tier) { return tier <= 10 ? 1 << tier : 1024; }


int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool Const::IsCharacterIdValidate(int characterId) {
  return (characterId >= 0 && characterId <= 10) || (characterId >= 100 && characterId <= 110);
}

bool Const::IsMaximumCharacterId(int characterId) { return characterId == 10 || characterId == 110; }

int Const::ConvertMeleeMultiple(int meleeId) {
  // Id 103 is tier 3 and weighs 8; ids of 100 or less weigh 1.
  return WeightOfTier(std::max<int64_t>(0, int64_t{meleeId} - 100));
}

int Const::ConvertRangeMultiple(int rangeId) { return WeightOfTier(std::max<int64_t>(rangeId, 0)); }

// floor(p^max(exponent, 0) x 100), p the single-precision factor widened.
double Const::Price(int64_t exponent) {
  const double factor = static_cast<double>(PRICE_MULTIPLE);
  return std::floor(std::pow(factor, static_cast<double>(std::max<int64_t>(exponent, 0))) * BASE_PRICE);
}

double Const::GetPriceMelee(int multiple) { return Price(int64_t{multiple} - 1); }

// One step behind melee: multiples 1 and 2 both cost the base price, since Price raises a negative
// exponent to 0.
double Const::GetPriceRange(int multiple) { return Price(int64_t{multiple} - 2); }

double Const::LevelGrowth(int level) {
  return std::pow(static_cast<double>(MUTIPLE_GOLD_PER_LEVEL), static_cast<double>(level));
}

double Const::GetWinCoinReward(int level) {
  // Levels divisible by 5 pay five times the coins; the factor is applied before rounding down.
  return std::floor(LevelGrowth(level) * BASE_GOLD_WIN * (level % 5 == 0 ? 5 : 1));
}

double Const::GetLoseCoinReward(int level) { return std::floor(LevelGrowth(level) * BASE_GOLD_LOSE); }

int Const::GemsOfRoll(int roll) {
  // The bounds are inclusive: 40 still gives one gem, 41 gives two, 75 two and 76 three.
  if (roll <= 40) return 1;
  if (roll <= 75) return 2;
  return 3;
}

int Const::GetRandomGemWinLevel() { return GemsOfRoll(engine::Random::Range(0, 100)); }

bool Const::CanClaimDailyRewardFree() {
  const auto* data = KIT::Template::Scripts::GameData::Instance();
  if (!data) return false;  // nothing loaded yet: nothing to claim
  int64_t elapsed = 0;
  // A stamp so far back that the difference leaves 64 bits is long past.
  if (__builtin_sub_overflow(KIT::KitTime::NowUnixTime(), data->lastTimeClaimedFreeDailyReward, &elapsed)) {
    return data->lastTimeClaimedFreeDailyReward < 0;
  }
  return elapsed >= INTERVAL_CLAIM_FREE_DAILY_REWARD;
}

void Const::ShowTextDamage(engine::Object* source, engine::Vector3 position, int value) {
  ConstState& state = State();
  const engine::Vector3 previousPosition = state.lastTextDamagePosition;
  const float previousTime = state.lastTimeTextDamage;
  const float now = engine::Time::time();
  // Position and time are renewed even when the number is then held back, so each request is
  // measured against the one just before it, whatever its source. A steady stream of close
  // requests therefore stays held.
  state.lastTextDamagePosition = position;
  state.lastTimeTextDamage = now;

  // Requests without a source share the empty key and so one common sum.
  std::weak_ptr<engine::Object> key;
  if (source) key = source->weak_from_this();

  if (engine::Vector3::Distance(previousPosition, position) <= TEXT_DAMAGE_DISTANCE &&
      now - previousTime <= TEXT_DAMAGE_INTERVAL) {
    state.stacksDamage[key] += value;
    return;
  }
  int64_t held = 0;
  // Taking the sum sets it to 0, so it is not counted twice. If 7 and 4 were held and 10 is shown
  // next for that source, the view gets 21. Without a view the sum is dropped.
  if (auto it = state.stacksDamage.find(key); it != state.stacksDamage.end()) held = std::exchange(it->second, 0);
  if (state.textDamageView) state.textDamageView(position, Saturate(int64_t{value} + held));
}

void Const::ResetStackDamage() { State().stacksDamage.clear(); }

engine::Vector3 Const::LastTextDamagePosition() { return State().lastTextDamagePosition; }

float Const::LastTimeTextDamage() { return State().lastTimeTextDamage; }

void Const::SetTextDamageView(TextDamageView view) { State().textDamageView = std::move(view); }

engine::Event<>& Const::OnNewDay() { return State().onNewDay; }

engine::Event<double>& Const::OnCoinChanged() { return State().onCoinChanged; }

void Const::InvokeNewDay() {
  if (State().onNewDay.HasListeners()) State().onNewDay.Invoke();
}

engine::ListenerToken Const::CoinChangeAddListener(std::function<void(double)> listener) {
  return OnCoinChanged().Add(std::move(listener));
}

bool Const::CoinChangeRemoveListener(engine::ListenerToken token) { return OnCoinChanged().Remove(token); }

void Const::CoinChangeDispatch(double coin) {
  if (State().onCoinChanged.HasListeners()) State().onCoinChanged.Invoke(coin);
}

}  // namespace Game::Battle
