#pragma once
// Places the active children that have a RectTransform side by side, left
// to right in sibling order, inside its rectangle less the padding, with
// `spacing` between them. Along the row each child takes its preferred width
// (from its graphics) when the group controls widths, else keeps its own;
// the room left over goes to the children in equal shares when
// childForceExpandWidth, else the row sits where childAlignment says.
// Across the row each child fills the height when the group controls and
// expands heights, and is aligned by childAlignment otherwise. Children are
// anchored to the top-left corner. Runs in the canvases' layout pass.
#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void ApplyLayout();

 protected:
  void Awake() override;
};

}  // namespace engine
