#pragma once
// What a Motion value describes, shared by its copies and by the tweens
// played from it. Internal to the glide library: the builders fill it, the
// player reads it and never changes it.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {
class Object;
}

namespace engine::glide::detail {

// What a property tween writes, and through which object.
enum class Channel : std::uint8_t {
  Float,             // a setter
  Position,          // Transform world position
  LocalPosition,     // Transform local position
  LocalScale,        // Transform local scale
  AnchoredPosition,  // RectTransform
  GraphicColor,      // Graphic (images, texts)
  SpriteColor,       // SpriteRenderer
  ImageFill,         // Image fill amount
};

struct Property {
  Channel channel = Channel::Float;
  // Bit i set: the tween writes component i (x, y, z or r, g, b, a); the
  // others are left as they are when it writes.
  std::uint8_t mask = 0xF;
  // The start is given; otherwise it is read from the target when the
  // tween first moves.
  bool hasFrom = false;
  float from[4]{}, to[4]{};
  void* target = nullptr;  // of the type the channel names
  std::function<void(float)> setter;
};

struct Plan {
  enum class Kind : std::uint8_t { Tween, Call, Group };

  Kind kind = Kind::Group;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  int loops = 1;      // kEndless: forever
  float delay = 0;    // before the first loop only
  float cycle = 0;    // the length of one loop

  Property property;            // Tween
  std::function<void()> call;   // Call
  struct Child {
    float start;
    std::shared_ptr<const Plan> plan;
  };
  std::vector<Child> children;  // Group, by start time (stable)

  std::vector<std::function<void()>> onUpdate, onComplete;
  // Objects whose end ends the tween.
  std::vector<std::weak_ptr<const Object>> links;

  bool endless() const { return loops < 0 && cycle > 0; }
  // Delay plus every loop; infinite when endless. A motion of zero length
  // plays once, whatever its loops say.
  float Total() const {
    if (cycle <= 0) return delay;
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + cycle * static_cast<float>(loops);
  }
};

}  // namespace engine::glide::detail
