#pragma once
// The arrow template at "Prefabs/Arrow" (the ranged fighters' projectile
// path in the fighter config): the arrow sprite, pointing down, with a small
// trigger circle at its tip. The ranged fighter adds the Arrow component to
// each copy it shoots.
namespace Content {

constexpr const char* ARROW_TEMPLATE = "Prefabs/Arrow";

void RegisterArrowTemplate();

}  // namespace Content
