#pragma once
// The member names of an enumeration that is stored or authored by name.
// Each such enumeration lists its members once, next to its declaration:
//
//   template <>
//   struct KIT::EnumNames<KitOrientation> {
//     static constexpr std::array<EnumName<KitOrientation>, 2> members{{
//         {KitOrientation::Landscape, "Landscape"}, {KitOrientation::Portrait, "Portrait"}}};
//   };
#include <optional>
#include <string>
#include <string_view>

namespace KIT {

template <class T>
struct EnumName {
  T value;
  std::string_view name;
};

template <class T>
struct EnumNames;

// The member's name; a value that is no member gives its number as text.
template <class T>
std::string NameOf(T value) {
  for (const auto& member : EnumNames<T>::members) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<long long>(value));
}

// The member with exactly this name (case-sensitive), or nothing.
template <class T>
std::optional<T> ParseEnum(std::string_view name) {
  for (const auto& member : EnumNames<T>::members) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace KIT
