/*
 * Turns the laid-out interface into a flat list of screen rectangles and reports layout faults as
 * lines of text. ShownElements starts a walk at each enabled root canvas; the walk carries the
 * masks' clip downward and records controls and visible texts. Audit then checks each element
 * against the safe area and each pair of siblings for overlap. Nothing is cached, so the result
 * holds for the layout at the time of the call, and the elements point at live objects that must
 * outlive the list.
 */
#include "LayoutAudit.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace layout_audit {
namespace {

using engine::Rect;

constexpr float kEdge = 0.5f;  // rounding of a pixel edge

const engine::Camera* CameraOf(const engine::GameObject& object) {
  const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
  return canvas ? canvas->viewCamera() : nullptr;
}

// Moves the four corners of a local rectangle to the screen and takes the upright box around them,
// so a turned or scaled element is measured by its full reach. A null camera is passed on as it
// is.
Rect Bounds(const engine::RectTransform& rect, Rect local) {
  const engine::Affine m = rect.transform().localToWorldMatrix();
  const engine::Camera* camera = CameraOf(rect.gameObject());
  // The limits start inside out, so the first corner replaces all four.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto [u, v] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}) {
    const engine::Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(
        camera, m.MultiplyPoint({local.x + u * local.width, local.y + v * local.height, 0}));
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch share nothing: 0 to 10 and 10 to 20 give x0 = x1 = 10 and no
  // result.
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kEdge && inner.y >= outer.y - kEdge &&
         inner.x + inner.width <= outer.x + outer.width + kEdge &&
         inner.y + inner.height <= outer.y + outer.height + kEdge;
}

std::string Describe(const Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
  return text;
}

bool VisibleText(const engine::GameObject& object) {
  const auto* text = object.GetComponent<engine::Text>();
  return text && text->enabled() && !text->text().empty() && text->color().a > 0.01f && text->fontSize() > 0;
}

bool TakesClicks(const engine::GameObject& object) {
  const auto* button = object.GetComponent<engine::Button>();
  return button && button->enabled();
}

// Walks the shown tree under `object`, keeping the masks' clip.
void Collect(const engine::GameObject& object, std::optional<Rect> clip, std::vector<Element>& out) {
  // Returning here leaves out the whole subtree, so children of a hidden object are not looked at.
  if (!object.activeSelf()) return;
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return;
  if (const auto* mask = object.GetComponent<engine::RectMask2D>(); mask && mask->enabled()) {
    const Rect own = ScreenRect(*rect);
    // Nested masks narrow the clip. If they do not meet, it becomes an empty rectangle and not
    // nullopt, because nullopt means no clip at all and would bring hidden elements back.
    clip = clip ? Intersection(*clip, own).value_or(Rect{own.x, own.y, 0, 0}) : own;
  }
  const bool control = TakesClicks(object), text = VisibleText(object);
  if (control || text) {
    // A control is measured by its full rectangle, even if it also carries a text; a plain text is
    // measured by its letters.
    const Rect drawn = text && !control ? InkRect(*object.GetComponent<engine::Text>()) : ScreenRect(*rect);
    const std::optional<Rect> seen = clip ? Intersection(drawn, *clip) : std::optional<Rect>(drawn);
    if (seen) out.push_back({&object, *seen, control, text});
  }
  // The clip is passed by value, so a mask affects its own subtree and not its siblings.
  for (int i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), clip, out);
}

// Overlaps that are the layout's own: a caption on the button it names (a
// text wholly on its sibling control), and a text over its shadow (the
// same words, a little offset).
bool Meant(const Element& text, const Element& other) {
  // The answer depends on the order of the arguments: the first must be a plain text, which is why
  // Audit asks both ways round.
  if (!text.text || text.control) return false;
  if (other.control && Inside(text.rect, other.rect)) return true;
  return other.text && other.object->GetComponent<engine::Text>()->text() == text.object->GetComponent<engine::Text>()->text();
}

}  // namespace

Rect ScreenRect(const engine::RectTransform& rect) { return Bounds(rect, rect.rect()); }

Rect InkRect(const engine::Text& text) {
  const engine::RectTransform& rt = text.rectTransform();
  const Rect r = rt.rect();
  const float width = text.preferredWidth(), height = text.preferredHeight();
  const float alignX = engine::HorizontalFraction(text.alignment());
  const float fromTop = engine::VerticalFractionFromTop(text.alignment());
  // The free space is shared out by the alignment: in a label 200 wide from x = -100, a text 120
  // wide at a fraction of 0.5 starts at -100 + 80 * 0.5 = -60.
  const float left = r.x + (r.width - width) * alignX;
  // Local y grows upward, so this counts down from the label's top edge. A text taller than its
  // label gives a negative space and reaches beyond it.
  const float top = r.y + r.height - (r.height - height) * fromTop;
  return Bounds(rt, {left, top - height, width, height});
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

bool Overlap(const Rect& a, const Rect& b, float slack) {
  const std::optional<Rect> both = Intersection(a, b);
  // Both sides of the shared part must exceed the slack, so a long strip one pixel thick does not
  // count at the default of 1.
  return both && both->width > slack && both->height > slack;
}

std::vector<Element> ShownElements() {
  std::vector<Element> out;
  for (const engine::Canvas* canvas : engine::GameObject::FindObjectsOfType<engine::Canvas>()) {
    // Nested canvases are reached by the walk from their root; starting at them too would list
    // their elements twice.
    if (canvas->enabled() && canvas->isRootCanvas()) Collect(canvas->gameObject(), std::nullopt, out);
  }
  return out;
}

std::vector<std::string> Audit(Rect screen, Rect safe) {
  std::vector<std::string> faults;
  const std::vector<Element> shown = ShownElements();
  for (const Element& e : shown) {
    const std::string name = PathOf(*e.object);
    if (e.control) {
      if (Inside(screen, e.rect)) continue;  // a mask or a backdrop over everything
      if (!Inside(e.rect, safe)) faults.push_back("a control outside the safe area: " + name + " " + Describe(e.rect));
    }
    if (e.text) {
      const auto& text = *e.object->GetComponent<engine::Text>();
      if (!Inside(e.rect, safe)) {
        faults.push_back("a text outside the safe area: " + name + " '" + text.text() + "' " + Describe(e.rect));
      }
      const Rect box = text.rectTransform().rect();
      // Both widths are in the label's own units, so screen scale does not matter; one unit is
      // allowed for rounding.
      if (text.preferredWidth() > box.width + 1) {
        faults.push_back("a text wider than its label: " + name + " '" + text.text() + "' " +
                         std::to_string(text.preferredWidth()) + " in " + std::to_string(box.width));
      }
    }
  }
  // Siblings: the shown elements that share a parent.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Starting after i compares each pair once and no element with itself.
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Element &a = shown[i], &b = shown[j];
      if (a.object->parent() != b.object->parent()) continue;
      if (Inside(screen, a.rect) || Inside(screen, b.rect)) continue;
      if (Overlap(a.rect, b.rect) && !Meant(a, b) && !Meant(b, a)) {
        faults.push_back("siblings overlap: " + PathOf(*a.object) + " " + Describe(a.rect) + " and " + b.object->name() +
                         " " + Describe(b.rect));
      }
    }
  }
  return faults;
}

}  // namespace layout_audit
