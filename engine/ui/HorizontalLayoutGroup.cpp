/*
 * Lays out a row in two passes over the active children. The first measures them and adds up
 * widths and spacing; the surplus then widens the slots or shifts the whole row. The second pass
 * sets anchors, size and position from left to right. The result is written straight into the
 * children's RectTransforms, so their previous anchors and positions are lost.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Child {
  RectTransform* rect;
  float preferredWidth, preferredHeight;
};

// Takes the largest preferred size among the enabled graphics on the object itself; a child
// without any measures 0 by 0.
Child Measure(RectTransform* rt) {
  Child c{rt, 0, 0};
  for (const Graphic* g : rt->gameObject().GetComponents<Graphic>()) {
    if (!g->enabled()) continue;
    c.preferredWidth = std::max(c.preferredWidth, g->preferredWidth());
    c.preferredHeight = std::max(c.preferredHeight, g->preferredHeight());
  }
  return c;
}

}  // namespace

void HorizontalLayoutGroup::Awake() { RectTransform::Of(gameObject()); }

void HorizontalLayoutGroup::ApplyLayout() {
  RectTransform& self = *RectTransform::Of(gameObject());
  const Rect area = self.rect();
  std::vector<Child> children;
  GameObject& g = gameObject();
  for (int i = 0; i < g.childCount(); ++i) {
    GameObject* child = g.GetChild(i);
    if (!child->activeSelf()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(Measure(rt));
  }
  // Also guards the n - 1 below, which is unsigned and would wrap round to a huge number for no
  // children.
  if (children.empty()) return;

  const float innerWidth = area.width - padding.left - padding.right;
  const float innerHeight = area.height - padding.top - padding.bottom;
  const std::size_t n = children.size();
  std::vector<float> widths(n), extra(n, 0.0f);
  float total = spacing * static_cast<float>(n - 1);
  for (std::size_t i = 0; i < n; ++i) {
    widths[i] = childControlWidth ? children[i].preferredWidth : children[i].rect->sizeDelta().x;
    total += widths[i];
  }
  float x = padding.left;
  // When negative, nothing shrinks: the row starts at the left padding and runs over on the right.
  const float surplus = innerWidth - total;
  if (surplus > 0 && childForceExpandWidth) {
    // Each slot widens by an equal share; a child whose width is its own
    // keeps it and sits in its slot by the alignment.
    const float share = surplus / static_cast<float>(n);
    // With an inner width of 300, widths 50 and 100 and spacing 10, the surplus is 140 and the
    // share 70: controlled children become 120 and 170 wide.
    for (std::size_t i = 0; i < n; ++i) (childControlWidth ? widths[i] : extra[i]) += share;
  } else if (surplus > 0) {
    x += surplus * HorizontalFraction(childAlignment);
  }

  const float alignX = HorizontalFraction(childAlignment), alignY = VerticalFractionFromTop(childAlignment);
  for (std::size_t i = 0; i < n; ++i) {
    RectTransform& rt = *children[i].rect;
    const float height = !childControlHeight     ? rt.sizeDelta().y
                         : childForceExpandHeight ? innerHeight
                                                  : std::min(children[i].preferredHeight, innerHeight);
    // With both anchors on one point, the size delta set below is the child's actual size.
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({0, 1});
    rt.SetSizeDelta({widths[i], height});
    const Vector2 pivot = rt.pivot();
    const float left = x + extra[i] * alignX;
    const float top = padding.top + (innerHeight - height) * alignY;
    // The position is that of the pivot, and y is negative going down from the top: top 10, height
    // 40 and pivot y 0.5 give -30.
    rt.SetAnchoredPosition({left + widths[i] * pivot.x, -top - height * (1 - pivot.y)});
    x += widths[i] + extra[i] + spacing;
  }
}

}  // namespace engine
