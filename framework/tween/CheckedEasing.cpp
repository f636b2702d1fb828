/*
 * Checks an ease number before the table lookup, so that callers get a curve they can call
 * whatever the number.
 */
#include "framework/tween/CheckedEasing.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace KIT {

namespace {

bool Numbered(Ease ease, const char* owner) {
  const auto n = static_cast<std::int32_t>(ease);
  // These bounds must match the curve table's 32 entries; a wider range would let the lookup's
  // nullptr through.
  if (n >= 0 && n <= 31) return true;
  engine::Log::Warning(std::string(owner) + ": unknown ease " + std::to_string(n) + ", using Linear");
  return false;
}

}  // namespace

EasingFunction::Function EasingOrLinear(Ease ease, const char* owner) {
  return Numbered(ease, owner) ? EasingFunction::GetEasingFunction(ease) : &EasingFunction::Linear;
}

EasingFunction::Function ReverseEasingOrLinear(Ease ease, const char* owner) {
  return Numbered(ease, owner) ? EasingFunction::GetEasingFunctionReverse(ease) : &EasingFunction::Linear;
}

}  // namespace KIT
