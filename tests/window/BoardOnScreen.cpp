/*
 * Converts board cells to window pixels through one scale: the window height divided by the world
 * height the camera shows. Both methods use it, and FighterArea builds on CellCentre.
 */
#include "BoardOnScreen.h"

#include <cmath>

#include "game/battle/Const.h"

namespace window_test {
namespace {

using Game::Battle::Const;

// The board grid's cell centres in world units, centred on the origin.
float CentreX(int column) {
  // With five columns, column 2 gives 2 + 0.5 - 2.5 = 0, the middle.
  return (column + 0.5f - Const::MATRIX_COL * 0.5f) * Const::MATRIX_CELL_SIZE.x;
}
float CentreY(int row) { return (row + 0.5f - Const::MATRIX_ROW * 0.5f) * Const::MATRIX_CELL_SIZE.y; }

}  // namespace

ScreenPoint BoardOnScreen::CellCentre(int column, int row) const {
  const float pixelsPerUnit = height / (2 * orthographicSize);
  return {static_cast<int>(std::lround(width / 2.0f + CentreX(column) * pixelsPerUnit)),
          static_cast<int>(std::lround(height / 2.0f - CentreY(row) * pixelsPerUnit))};
}

PixelRect BoardOnScreen::FighterArea(int column, int row) const {
  const float pixelsPerUnit = height / (2 * orthographicSize);
  const int w = static_cast<int>(Const::MATRIX_CELL_SIZE.x * pixelsPerUnit);
  const int h = static_cast<int>(Const::MATRIX_CELL_SIZE.y * pixelsPerUnit);
  const ScreenPoint c = CellCentre(column, row);
  // For an 80 pixel high cell the area starts 60 above the centre and is 100 high, ending at the
  // cell's lower edge.
  return {c.x - w / 2, c.y - h / 2 - h / 4, w, h + h / 4};
}

}  // namespace window_test
