#pragma once
// What a Scroller asks of the component that owns its rows.
namespace engine {

class Scroller;
class ScrollerCell;

class IScrollerDelegate {
 public:
  virtual ~IScrollerDelegate() = default;
  // How many rows the list has.
  virtual int GetNumberOfCells(Scroller& scroller) = 0;
  // The height of a row, in the scroller's local units.
  virtual float GetCellViewSize(Scroller& scroller, int dataIndex) = 0;
  // The view of a row, filled for it: taken from scroller.GetCellView(template).
  virtual ScrollerCell* GetCellView(Scroller& scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
