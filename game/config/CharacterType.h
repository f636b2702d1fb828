#pragma once
// The two kinds of fighters; authored by name ("Melee", "Range").
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game::Config {

enum class CharacterType : int32_t { Melee = 0, Range = 1 };

}  // namespace Game::Config

template <>
struct KIT::EnumNames<Game::Config::CharacterType> {
  static constexpr std::array<EnumName<Game::Config::CharacterType>, 2> members{
      {{Game::Config::CharacterType::Melee, "Melee"}, {Game::Config::CharacterType::Range, "Range"}}};
};
