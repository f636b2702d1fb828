#pragma once
// The base of a row view of a Scroller. A row is a copy of a template made
// by the scroller; when it scrolls out of view it is deactivated and kept,
// to be handed out again, under the same template, for another row.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class ScrollerCell : public Component {
 public:
  // The name of the template the view was made from.
  std::string cellIdentifier;
  // The row it shows, and its place in the list (the same in a list that
  // does not loop); -1 while it waits to be used again.
  int dataIndex = -1;
  int cellIndex = -1;
};

}  // namespace engine
