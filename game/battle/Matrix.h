#pragma once
// The battle board: a grid of Row x Col cells centred on the world origin that
// maps world positions to cells and back and records which item stands in
// which cell. The grid computes world coordinates from its own numbers alone;
// the transform of its object plays no part.
//
// Calling order: Init once before anything else. To move an item, call
// RemoveInCell at its old cell and then InsertToCell at the new one: an insert
// alone leaves the old slot naming the item.
//
// Nothing empties the grid between levels. A slot keeps naming an item whose
// object has since been destroyed (FindObject still reports it), so users test
// the returned handle for liveness before using it. Liveness is not enough
// where items come back from a pool: a fighter that fell in a fight returns
// as a fighter of a later level, alive and inserted at another cell, while
// the slot where it fell still names it. FindOccupant gives only an item
// that stands in the cell: alive, and last inserted there. The item-to-cell record
// drops the entries of items that have died whenever an item is inserted:
// an entry's handle keeps the item's whole allocation, and every level
// inserts fresh fighters.
//
// Position to cell, per axis: u = (p - start) / cellSize - 0.5 in single
// precision, then rounded to the nearest integer with halves to even. With
// the game's geometry the halves fall on the borders between cells.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/Cell.h"

namespace Game::Battle {

template <class T>
class Matrix : public engine::Component {
  static_assert(std::is_base_of_v<engine::Object, T>, "the grid holds scene objects or components");

 public:
  // A slot that holds a reference, also to an item that has since died, or
  // nothing.
  using Slot = std::optional<engine::Ref<T>>;
  // Keyed by the item's identity, which outlives the item itself.
  using Obstacles = std::map<std::weak_ptr<T>, Cell, std::owner_less<std::weak_ptr<T>>>;

  Obstacles obstacles;
  std::vector<std::vector<engine::Vector3>> points;  // [row][column]: cell centres, z = 0
  std::vector<std::vector<Slot>> matrix;             // [row][column]: occupant
  float width = 0, height = 0;
  float startX = 0, startY = 0;

  int Row() const { return row_; }
  int Col() const { return col_; }
  engine::Vector2 CellSize() const { return cellSize_; }

  void Init(int row, int col, engine::Vector2 cellSize) {
    cellSize_ = cellSize;
    row_ = row < 0 ? 0 : row;
    col_ = col < 0 ? 0 : col;
    obstacles = Obstacles();
    height = static_cast<float>(row_) * cellSize.y;
    width = static_cast<float>(col_) * cellSize.x;
    startY = static_cast<float>(row_) * cellSize.y * -0.5f;
    startX = static_cast<float>(col_) * cellSize.x * -0.5f;
    matrix.assign(row_, std::vector<Slot>(col_));
    points.assign(row_, std::vector<engine::Vector3>(col_));
    for (int i = 0; i < row_; ++i)
      for (int j = 0; j < col_; ++j) points[i][j] = Centre(j, i);
  }

  // The edges count as inside.
  bool InsideMatrix(engine::Vector3 position) const {
    return startX <= position.x && position.x <= startX + width && startY <= position.y &&
           position.y <= startY + height;
  }

  bool Valid(Cell cell) const { return Valid(cell.x, cell.y); }
  bool Valid(int x, int y) const { return 0 <= x && x < col_ && 0 <= y && y < row_; }

  // The cell of the nearest centre on each axis; it may lie off the board.
  void PositionToCell(engine::Vector3 position, Cell& cell) const {
    cell = Cell(AxisIndex(position.x, startX, cellSize_.x), AxisIndex(position.y, startY, cellSize_.y));
  }

  void PositionToCell(engine::Vector3 position, Cell& cell, int minX, int maxX, int minY, int maxY) const {
    PositionToCell(position, cell);
    cell = Cell(ClampIndex(cell.x, minX, maxX), ClampIndex(cell.y, minY, maxY));
  }

  // The board cell nearest to the position, and its centre: every position
  // snaps to some cell.
  engine::Vector3 Snapping(engine::Vector3 position, Cell& cell) const {
    PositionToCell(position, cell, 0, col_ - 1, 0, row_ - 1);
    return Centre(cell.x, cell.y);
  }
  engine::Vector3 Snapping(engine::Vector3 position) const {
    Cell cell;
    return Snapping(position, cell);
  }

  // The cell the item was last inserted at; false with (999, 999) when it has
  // no entry.
  bool FindCell(const engine::Ref<T>& item, Cell& cell) const {
    auto it = obstacles.find(item.weak());
    if (it == obstacles.end()) {
      cell = Cell(999, 999);
      return false;
    }
    cell = it->second;
    return true;
  }

  // Off the board: none and false. Else the slot's content and whether the
  // slot holds a reference at all (a dead item counts).
  bool FindObject(Cell cell, engine::Ref<T>& item) const {
    item = nullptr;
    if (!Valid(cell)) return false;
    const Slot& slot = matrix[cell.y][cell.x];
    if (!slot) return false;
    item = *slot;
    return true;
  }

  // The live item last inserted at this cell; none and false when the slot
  // is empty, names a dead item, or names one inserted elsewhere since.
  bool FindOccupant(Cell cell, engine::Ref<T>& item) const {
    Cell recorded;
    if (FindObject(cell, item) && item.alive() && FindCell(item, recorded) && recorded == cell) return true;
    item = nullptr;
    return false;
  }

  bool FindPosition(Cell cell, engine::Vector3& position) const {
    if (!Valid(cell)) {
      position = engine::Vector3(0, 0, 0);
      return false;
    }
    position = points[cell.y][cell.x];
    return true;
  }

  // False and no change off the board or for no (or a dead) item. Else the
  // item's entry becomes this cell and the slot names the item, replacing
  // whatever either held; the entries of dead items go.
  bool InsertToCell(const engine::Ref<T>& item, Cell cell) {
    if (!Valid(cell) || !item.alive()) return false;
    std::erase_if(obstacles, [](const auto& entry) { return entry.first.expired(); });
    obstacles[item.weak()] = cell;
    matrix[cell.y][cell.x] = item;
    return true;
  }

  // False and no change off the board. Else the item's entry goes (when it
  // has one) and the slot is emptied whatever it held.
  bool RemoveInCell(const engine::Ref<T>& item, Cell cell) {
    if (!Valid(cell)) return false;
    obstacles.erase(item.weak());
    matrix[cell.y][cell.x].reset();
    return true;
  }

  // The centre of a board cell; the caller passes board cells only.
  engine::Vector3 GetPositionAt(Cell cell) const { return Centre(cell.x, cell.y); }

 private:
  engine::Vector3 Centre(int x, int y) const {
    return engine::Vector3(startX + (static_cast<float>(x) + 0.5f) * cellSize_.x,
                           startY + (static_cast<float>(y) + 0.5f) * cellSize_.y, 0.0f);
  }

  static int AxisIndex(float p, float start, float size) {
    const float u = (p - start) / size - 0.5f;
    const double rounded = std::nearbyint(static_cast<double>(u));
    // Far-off or undefined positions saturate instead of overflowing.
    if (std::isnan(rounded)) return 0;
    if (rounded >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (rounded <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int>(rounded);
  }

  static int ClampIndex(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

  int row_ = 0, col_ = 0;
  engine::Vector2 cellSize_;
};

}  // namespace Game::Battle
