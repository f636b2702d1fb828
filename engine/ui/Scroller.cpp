/*
 * Keeps a scroll position and gives views only to the rows it brings into the viewport. ReloadData
 * asks the delegate for the row sizes and turns them into a table of tops. Drags, the wheel,
 * glides and resizes then change or limit the position and end in Refresh, which moves the
 * content, takes back views and asks the delegate for the missing ones. A view is in activeCells_
 * while handed out or showing a row, and in keptCells_ while it waits for reuse. Call ReloadData
 * whenever the rows or their sizes change, since Refresh trusts the stored tables.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// A view handed to the delegate that it has not given back yet.
constexpr int kHandedOut = -2;

}  // namespace

RectTransform* Scroller::content() const { return content_.get(); }

RectTransform& Scroller::Holder() {
  if (RectTransform* c = content_.get()) return *c;
  // Made on first need: the list may be filled before its object ever
  // becomes active (a popup fills it before it shows).
  RectTransform::Of(gameObject());
  if (!GetComponent<RectMask2D>()) gameObject().AddComponent<RectMask2D>();
  auto* rt = GameObject::Create("Content", &gameObject())->AddComponent<RectTransform>();
  // Hung from the viewport's top edge by its own top edge and stretched to its width, so an
  // anchored y equal to the scroll position pushes it up by that much.
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  content_ = rt;
  return *rt;
}

void Scroller::Awake() {
  Holder();
  RectTransform* viewport = RectTransform::Of(gameObject());
  resizeListener_ = viewport->OnRectTransformDimensionsChange.Add([this] {
    // A taller viewport shortens the scroll range, so the position is limited before the rows are
    // chosen.
    Clamp();
    Refresh();
  });
}

void Scroller::OnDestroy() {
  // Looks the rectangle up without adding one. The listener holds this scroller's pointer, so it
  // must not outlive it.
  if (auto* viewport = GetComponent<RectTransform>()) viewport->OnRectTransformDimensionsChange.Remove(resizeListener_);
}

void Scroller::OnEnable() { Refresh(); }

void Scroller::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

float Scroller::ViewportHeight() const { return RectTransform::Of(gameObject())->rect().height; }

float Scroller::ScrollSize() const { return std::max(0.0f, contentHeight_ - ViewportHeight()); }

bool Scroller::Clamp() {
  const float limit = ScrollSize();
  // ScrollSize is never negative, which keeps the bounds in the order std::clamp needs.
  const float clamped = std::clamp(position_, 0.0f, limit);
  const bool changed = clamped != position_;
  position_ = clamped;
  return changed;
}

void Scroller::ReloadData() {
  Holder();
  // Recycle takes the view out of activeCells_, so each turn shortens the list.
  while (!activeCells_.empty()) {
    if (ScrollerCell* cell = activeCells_.back().get()) {
      Recycle(*cell);
    } else {
      activeCells_.pop_back();
    }
  }
  IScrollerDelegate* d = Delegate();
  const int count = d ? std::max(0, d->GetNumberOfCells(*this)) : 0;
  sizes_.assign(count, 0);
  tops_.assign(count, 0);
  // Negative gaps and sizes count as 0, so the tops never decrease; the searches in Refresh depend
  // on that.
  const float gap = std::max(0.0f, spacing);
  float y = paddingTop;
  for (int i = 0; i < count; ++i) {
    sizes_[i] = std::max(0.0f, d->GetCellViewSize(*this, i));
    tops_[i] = y;
    y += sizes_[i] + gap;
  }
  // The last row has no gap after it. Sizes 50, 50 and 30 with spacing 10 and paddings of 5 give
  // tops 5, 65 and 125 and a height of 160.
  contentHeight_ = count > 0 ? y - gap + paddingBottom : 0;
  position_ = previousPosition_ = 0;
  velocity_ = 0;
  dragging_ = false;
  Refresh();
}

void Scroller::SetScrollPosition(float position) {
  position_ = position;
  velocity_ = 0;
  Clamp();
  // Moved along with the position, so that a jump in the middle of a drag is not measured as
  // speed.
  previousPosition_ = position_;
  Refresh();
}

ScrollerCell* Scroller::GetCellView(const Template& cellTemplate) {
  RectTransform& holder = Holder();
  for (auto it = keptCells_.begin(); it != keptCells_.end(); ++it) {
    ScrollerCell* cell = it->get();
    // Views are matched by template name alone, so templates of the same name share their views.
    if (!cell || cell->cellIdentifier != cellTemplate.name) continue;
    // Copied first, because the erase destroys the entry that the iterator points to.
    Ref<ScrollerCell> ref = *it;
    keptCells_.erase(it);
    cell->dataIndex = kHandedOut;
    activeCells_.push_back(std::move(ref));
    cell->gameObject().SetActive(true);
    return cell;
  }
  GameObject* copy = Templates::Instantiate(cellTemplate, &holder.gameObject());
  auto* cell = copy->GetComponent<ScrollerCell>();
  if (!cell) {
    Log::Error("Scroller '" + gameObject().name() + "': the row template '" + cellTemplate.name +
               "' has no ScrollerCell");
    copy->SetActive(false);
    GameObject::Destroy(copy);
    return nullptr;
  }
  cell->cellIdentifier = cellTemplate.name;
  cell->dataIndex = kHandedOut;
  activeCells_.emplace_back(cell);
  copy->SetActive(true);
  return cell;
}

ScrollerCell* Scroller::GetCellViewAtDataIndex(int dataIndex) const {
  for (const auto& ref : activeCells_) {
    ScrollerCell* cell = ref.get();
    if (cell && cell->dataIndex == dataIndex) return cell;
  }
  return nullptr;
}

void Scroller::Recycle(ScrollerCell& cell) {
  const auto it = std::find_if(activeCells_.begin(), activeCells_.end(),
                               [&](const Ref<ScrollerCell>& r) { return r.get() == &cell; });
  if (it != activeCells_.end()) activeCells_.erase(it);
  // -1 marks a kept view, distinct from a row's index and from kHandedOut.
  cell.dataIndex = cell.cellIndex = -1;
  cell.gameObject().SetActive(false);
  keptCells_.emplace_back(&cell);
}

void Scroller::Refresh() {
  RectTransform* holder = content_.get();
  // Before the content exists there is nothing to show; Holder makes it in Awake or on the first
  // load.
  if (!holder) return;
  holder->SetSizeDelta({0, contentHeight_});
  holder->SetAnchoredPosition({0, position_});

  IScrollerDelegate* d = Delegate();
  const int count = d ? NumberOfCells() : 0;
  // The rows that overlap [position, position + viewport height).
  const float top = position_, bottom = position_ + ViewportHeight();
  // An empty range: with no rows, no delegate or no viewport height, the loop below takes back
  // every view.
  int first = 0, last = -1;
  if (count > 0 && bottom > top) {
    const auto ends = [&](int i) { return tops_[i] + sizes_[i]; };
    int lo = 0, hi = count;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      // Finds the first row that ends below the top edge. With rows of 50 spaced 10 apart,
      // position 55 and a viewport of 100, that is row 1 (ends at 110), and the last is row 2 (top
      // 120, before 155).
      if (ends(mid) <= top) lo = mid + 1; else hi = mid;
    }
    first = lo;
    last = static_cast<int>(std::lower_bound(tops_.begin(), tops_.end(), bottom) - tops_.begin()) - 1;
  }

  // Views of rows gone out of view go back first, so the new rows reuse them.
  for (std::size_t i = activeCells_.size(); i-- > 0;) {
    // Walks backwards, since both branches erase the entry at i and the ones still to visit keep
    // their places.
    ScrollerCell* cell = activeCells_[i].get();
    if (!cell) {
      activeCells_.erase(activeCells_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (cell->dataIndex < first || cell->dataIndex > last) {
      Recycle(*cell);
    }
  }
  for (int row = first; row <= last; ++row) {
    // A row that already has a view stays as it is: it moves with the content, and its own place
    // does not change.
    if (GetCellViewAtDataIndex(row)) continue;
    ScrollerCell* cell = d->GetCellView(*this, row, row);
    // Views the delegate took but did not give back go back too.
    for (std::size_t i = activeCells_.size(); i-- > 0;) {
      ScrollerCell* other = activeCells_[i].get();
      if (other && other != cell && other->dataIndex == kHandedOut) Recycle(*other);
    }
    if (!cell) continue;
    cell->dataIndex = cell->cellIndex = row;
    RectTransform* rt = RectTransform::Of(cell->gameObject());
    // Set each time, as a new copy comes with its template's layout and a reused view with another
    // row's.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, sizes_[row]});
    rt->SetAnchoredPosition({0, -tops_[row]});
  }
}

bool Scroller::LocalCursor(const PointerEventData& eventData, float& y) const {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*RectTransform::Of(gameObject()), eventData.position,
                                                                canvas ? canvas->viewCamera() : nullptr, local)) {
    return false;
  }
  y = local.y;
  return true;
}

void Scroller::OnInitializePotentialDrag(PointerEventData&) { velocity_ = 0; }

void Scroller::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // When the pointer misses the viewport's plane the drag does not start, and OnDrag ignores the
  // moves that follow.
  if (!LocalCursor(eventData, lastCursorY_)) return;
  dragging_ = true;
}

void Scroller::OnDrag(PointerEventData& eventData) {
  if (!dragging_) return;
  float y = 0;
  // Measured in the viewport's space, which stays still while the content moves.
  if (!LocalCursor(eventData, y)) return;
  position_ += y - lastCursorY_;
  // Follows the pointer even when Clamp holds the position, so turning back at an end moves the
  // list at once.
  lastCursorY_ = y;
  Clamp();
  Refresh();
}

void Scroller::OnEndDrag(PointerEventData&) { dragging_ = false; }

void Scroller::OnScroll(PointerEventData& eventData) {
  position_ -= eventData.scrollDelta.y * scrollSensitivity;
  velocity_ = 0;
  Clamp();
  previousPosition_ = position_;
  Refresh();
}

void Scroller::LateUpdate() {
  const float dt = Time::unscaledDeltaTime();
  // Also guards the division by dt below.
  if (dt <= 0) return;
  if (!dragging_ && velocity_ != 0) {
    // The power makes the loss independent of the frame rate: at 0.135, a speed of 1000 is 135
    // after a second, however many frames that took.
    velocity_ = inertia ? velocity_ * std::pow(decelerationRate, dt) : 0;
    if (std::abs(velocity_) < 1) velocity_ = 0;
    position_ += velocity_ * dt;
    if (Clamp()) velocity_ = 0;
    Refresh();
  }
  if (dragging_ && inertia) {
    const float speed = (position_ - previousPosition_) / dt;
    // Eases towards the measured speed: 10 units in 0.02 s is 500, and a fifth of the difference
    // takes 0 to 100. Holding the pointer still lets the speed fade before release.
    velocity_ += (speed - velocity_) * std::min(1.0f, dt * 10);
  }
  previousPosition_ = position_;
}

}  // namespace engine
