#pragma once
// Where the main board's cells are in the game's window, in window pixels
// from its top-left corner. The main camera looks at the board's centre,
// the world origin, and shows `orthographicSize` world units above and
// below it: on a 9:16 window the board's own MAIN_CAMERA_SIZE
// (BoardCameraFit.h). Cells are (column 0 to 4, row 0 to 5), row 0 the
// player's front row at the bottom, as on the board grid.
#include "Picture.h"
#include "XMouse.h"
#include "content/board/MainBoard.h"

namespace window_test {

struct BoardOnScreen {
  int width = 0, height = 0;
  float orthographicSize = Content::MAIN_CAMERA_SIZE;

  ScreenPoint CellCentre(int column, int row) const;
  // The cell with a quarter of a cell more above it, where a fighter's
  // health bar stands.
  PixelRect FighterArea(int column, int row) const;
};

}  // namespace window_test
