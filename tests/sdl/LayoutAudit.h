#pragma once
// What a player would call cut off or overlapping, found on the laid-out
// rectangles of everything the interface shows (not on the pixels). Every
// active root canvas is walked; rectangles are in screen pixels from the
// bottom-left corner, like the screen's safe area, and clipped by the
// scroll views' masks (a row scrolled half out of its list is not cut off).
//   - a control (an element that takes clicks) lies inside the safe area,
//     unless it covers the whole screen (a popup's dark mask, a backdrop);
//   - a text lies inside the safe area, where its letters reach (its line
//     widths and its alignment, not only its rectangle), and its lines fit
//     its rectangle;
//   - no two sibling controls or texts overlap, but for a caption on its
//     button (a text wholly on a sibling control) and a text's shadow (the
//     same words).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace layout_audit {

// The element's rectangle on the screen (the box around its corners).
engine::Rect ScreenRect(const engine::RectTransform& rect);
// Where a text's letters reach on the screen.
engine::Rect InkRect(const engine::Text& text);
// The object's name and its parents', "PopupCanvas/Setting/...".
std::string PathOf(const engine::GameObject& object);

// Whether two rectangles share more than a sliver (`slack` pixels).
bool Overlap(const engine::Rect& a, const engine::Rect& b, float slack = 1);

struct Element {
  const engine::GameObject* object = nullptr;
  engine::Rect rect;  // clipped by the masks above it
  bool control = false;
  bool text = false;
};

// Every control and visible text shown now.
std::vector<Element> ShownElements();

// The faults found, one line each; none when the layout is sound.
std::vector<std::string> Audit(engine::Rect screen, engine::Rect safe);

}  // namespace layout_audit
