#pragma once
// The named sorting layers, drawn in this fixed order (first is farthest
// back): "Default", "Character", "Behind_UI", "UI". Within a layer a higher
// sorting order draws in front.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  // The layer's place in the drawing order; -1 for a name that is no layer.
  static int GetLayerValueFromName(std::string_view name);
  static bool Exists(std::string_view name) { return GetLayerValueFromName(name) >= 0; }
  static const std::vector<std::string>& layers();
};

}  // namespace engine
