#pragma once
// The fighters of both sides that are still in play, one TeamSet per side,
// iterated enemies first. Entries compare by the fighter's identity, which
// outlives its object, so an entry whose object has been destroyed is still
// the same entry (Count counts it; the manager's walks skip it).
#include <array>
#include <utility>

#include "engine/core/Object.h"
#include "game/battle/Team.h"
#include "game/battle/TeamSet.h"

namespace Game::Battle {

class NewCharacter;

struct CharacterEntry {
  engine::Ref<NewCharacter> character;

  bool operator==(const CharacterEntry& o) const {
    const auto& a = character.weak();
    const auto& b = o.character.weak();
    return !a.owner_before(b) && !b.owner_before(a);
  }
};

using CharacterSet = TeamSet<CharacterEntry>;

class CharacterSets {
 public:
  CharacterSets() : sets_{{{Team::Enemy, CharacterSet{}}, {Team::Player, CharacterSet{}}}} {}

  CharacterSet& operator[](Team team) { return team == Team::Enemy ? sets_[0].second : sets_[1].second; }
  const CharacterSet& operator[](Team team) const {
    return team == Team::Enemy ? sets_[0].second : sets_[1].second;
  }

  // (Enemy, its set), then (Player, its set).
  auto begin() { return sets_.begin(); }
  auto end() { return sets_.end(); }
  auto begin() const { return sets_.begin(); }
  auto end() const { return sets_.end(); }

 private:
  std::array<std::pair<Team, CharacterSet>, 2> sets_;
};

}  // namespace Game::Battle
