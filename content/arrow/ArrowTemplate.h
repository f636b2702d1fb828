#pragma once
// The arrow template at "Prefabs/Arrow" (the ranged fighters' projectile
// path in the fighter config): the arrow sprite, half a unit long, bold and
// outlined with bright fletching, pointing down, with a small trigger circle
// in its head. The ranged fighter adds the Arrow component to
// each copy it shoots.
namespace Content {

constexpr const char* ARROW_TEMPLATE = "Prefabs/Arrow";

void RegisterArrowTemplate();

}  // namespace Content
