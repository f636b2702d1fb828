#pragma once
// A recycling vertical list. The scroller's rectangle is the viewport; it
// clips what it holds (a RectMask2D on its object, added when missing) and
// holds a "Content" rectangle as tall as every row together, moved up and
// down by the scroll position. Only the rows that overlap the viewport have
// views: a row that scrolls out gives its view back, and the delegate takes
// views through GetCellView, which hands back a kept view of the same
// template before it makes a new one. So a list never holds more views than
// the viewport shows at once: no more than the rows that fit in it plus two.
//
// Rows stand from the top, `paddingTop` below the content's top edge,
// `spacing` apart, `paddingBottom` left under the last; each spans the
// viewport's width. The scroll position is how far the content is pushed up
// (0: the first row at the top), always between 0 and ScrollSize().
//
// Scrolling: a drag moves the content with the pointer; let go, it glides
// on with the speed the drag had, losing it by decelerationRate (the part
// of the speed left after a second), and stops dead at either end. A press
// stops a glide. The scroll wheel moves it by scrollSensitivity units a
// notch. The glide runs on real time, so it goes on while the game's time
// stands still.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollerCell.h"
#include "engine/ui/ScrollerDelegate.h"

namespace engine {

class RectTransform;
struct Template;

class Scroller : public Component,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
 public:
  float spacing = 0;
  float paddingTop = 0, paddingBottom = 0;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 60;

  // The component that gives the rows; the scroller forgets it when it dies.
  template <class T>
    requires std::is_base_of_v<Component, T> && std::is_base_of_v<IScrollerDelegate, T>
  void SetDelegate(T* delegate) {
    delegateOwner_ = Ref<Component>(delegate);
    delegate_ = delegate;
  }
  IScrollerDelegate* Delegate() const { return delegateOwner_.alive() ? delegate_ : nullptr; }

  // Asks the delegate again for the rows and their sizes, gives back every
  // view, goes back to the start of the list and shows the rows there.
  void ReloadData();

  // A view of `cellTemplate` for the delegate to fill: a kept one when
  // there is one, else a new copy under the content. None (logged) when the
  // template's root has no ScrollerCell.
  ScrollerCell* GetCellView(const Template& cellTemplate);
  template <class T>
  T* GetCellView(const Template& cellTemplate) {
    return dynamic_cast<T*>(GetCellView(cellTemplate));
  }

  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  float ScrollPosition() const { return position_; }
  // Limited to [0, ScrollSize()]; shows the rows there. Stops a glide.
  void SetScrollPosition(float position);
  // How far the content can be pushed up: its height less the viewport's.
  float ScrollSize() const;
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  // The rectangle that holds the rows; made with the first rows.
  RectTransform* content() const;
  // The view of a row in view, or none.
  ScrollerCell* GetCellViewAtDataIndex(int dataIndex) const;
  // Views made so far, in use or kept.
  int cellViewCount() const { return static_cast<int>(activeCells_.size() + keptCells_.size()); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  RectTransform& Holder();
  float ViewportHeight() const;
  // The content's place and the views of the rows in view.
  void Refresh();
  void Recycle(ScrollerCell& cell);
  // Where the pointer is in the viewport's local space.
  bool LocalCursor(const PointerEventData& eventData, float& y) const;
  // The position limited to the ends; true when it had to be.
  bool Clamp();

  Ref<Component> delegateOwner_;
  IScrollerDelegate* delegate_ = nullptr;
  Ref<RectTransform> content_;
  ListenerToken resizeListener_ = 0;

  std::vector<float> sizes_;
  std::vector<float> tops_;  // distance of each row's top from the content's top
  float contentHeight_ = 0;

  std::vector<Ref<ScrollerCell>> activeCells_;
  std::vector<Ref<ScrollerCell>> keptCells_;

  float position_ = 0;
  float previousPosition_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
  float lastCursorY_ = 0;
};

}  // namespace engine
